/*
 * Scales the popup's content between zero and its original size and sends an analytics event for
 * each direction. _isOpen follows the tweens rather than the requests: it changes when a 0.2
 * second scale completes.
 */
#include "screens/overlays/NoConnectionPopupUI.h"

#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "services/analytics/OV_AnalyticsUtility.h"

using Zembrio::Orvelle::OV_AnalyticsUtility;

void NoConnectionPopupUI::OnInitialize() {
  engine::GameObject* parent = _popupParent.Get();
  if (!parent) {
    engine::Debug::LogError("NoConnectionPopupUI: no popup parent to scale");
    return;
  }
  parent->SetActive(true);
  // Read before the scale is set to zero; read afterwards, the pop-in would grow the content to
  // nothing.
  _initScale = parent->transform().localScale();
  parent->transform().SetLocalScale(engine::Vector3{0.0f});
  _isOpen = false;
}

void NoConnectionPopupUI::OnBeforeOpen(const std::any& /*parameters*/) {
  if (_isOpen) return;
  engine::GameObject* parent = _popupParent.Get();
  if (!parent) return;
  OV_AnalyticsUtility::SendEvent("NoConnectionPopUp_Open", true);
  // The popup may be gone when the tween completes, so the callback checks a weak handle.
  engine::Weak<NoConnectionPopupUI> self(this);
  engine::Tween::Scale(*parent, _initScale, PopDuration).SetEase(engine::EaseType::OutBack).SetOnComplete([self] {
    if (NoConnectionPopupUI* popup = self.Get()) popup->_isOpen = true;
  });
}

void NoConnectionPopupUI::OnBeforeClose() {
  if (!_isOpen) return;
  engine::GameObject* parent = _popupParent.Get();
  if (!parent) return;
  OV_AnalyticsUtility::SendEvent("NoConnectionPopUp_Close", true);
  engine::Weak<NoConnectionPopupUI> self(this);
  engine::Tween::Scale(*parent, engine::Vector3{0.0f}, PopDuration)
      .SetEase(engine::EaseType::InBack)
      .SetOnComplete([self] {
        if (NoConnectionPopupUI* popup = self.Get()) popup->_isOpen = false;
      });
}
