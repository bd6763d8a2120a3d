#include "core/ui/TransitionParticleUI.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::UI {

void TransitionParticleUI::OnBeforeOpen(const std::any&) {
  // An earlier opening can only still be waiting when it was closed from outside;
  // its own close must not land on this opening, so it ends without completion.
  _tweenWrapper.Cancel(false);
}

void TransitionParticleUI::OnAfterOpen(const std::any&) {
  engine::TweenDescr wait = engine::Tween::Value(gameObject(), 0.0f, 1.0f, MaxParticleLifeTime())
                                .SetIgnoreTimeScale(true)
                                .SetOnComplete([this] { Close(); });
  _tweenWrapper = Utilities::TweenWrapper(wait, &gameObject());
}

}  // namespace MiniGameSystem::UI
