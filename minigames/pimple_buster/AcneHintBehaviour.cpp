/*
 * Runs a fill value from 1 down to 0 while the tube is in contact, and fades the cream in as it
 * falls. A contact starts a tween from the stored fill, and the end of a contact cancels it and
 * stores the fill reached. When the tween gets to 0, Covered shrinks the hint, reports it and
 * tells the tube. Initialize has to come first, since it records the scale that the first touch
 * restores.
 */
#include "minigames/pimple_buster/AcneHintBehaviour.h"

#include "core/utilities/LTweenExtension.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/pimple_buster/PimpleBusterLevelManager.h"
#include "minigames/pimple_buster/TubeBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

using MiniGameSystem::Utilities::LTweenExtension;

void AcneHintBehaviour::Initialize() {
  // Read before the scale is set to zero. A second call would record zero as the full size, and
  // the hint could no longer pop in.
  _initScale = transform().localScale();
  transform().SetLocalScale(engine::kZero);
  _isInitScale = false;
  _remainingTime = _fillTime;
}

void AcneHintBehaviour::Activate() {
  if (engine::SphereCollider* collider = _collider.Get()) collider->SetEnabled(true);
  _currentPercentage = 1.0f;
}

// Gives 0, the covered value, when the sprite or its material is missing.
float AcneHintBehaviour::GetFloat() const {
  const engine::SpriteRenderer* fill = _fillSprite.Get();
  const auto material = fill ? fill->sharedMaterial() : nullptr;
  return material ? material->GetFloat(Common::FillProperty) : 0.0f;
}

void AcneHintBehaviour::SetFloat(float value) {
  if (engine::SpriteRenderer* fill = _fillSprite.Get()) fill->material().SetFloat(Common::FillProperty, value);
}

void AcneHintBehaviour::OnTriggerEnter(engine::Collider& other) {
  // The pop-in comes before the layer check, so a collider that is not the tube can also trigger
  // it, but only once after Initialize.
  if (!_isInitScale) {
    engine::Tween::Scale(gameObject(), _initScale, _easeOutTime).SetEase(engine::EaseType::OutBack);
    _isInitScale = true;
  }
  if (other.gameObject().layer() != TubeLayer) return;
  engine::Weak<AcneHintBehaviour> self(this);
  // Starts from the stored fill rather than from 1, so a broken contact does not lose the progress
  // made.
  engine::TweenDescr fill = engine::Tween::Value(gameObject(), _currentPercentage, 0.0f, _remainingTime)
                                .SetOnUpdate([self](float value) {
                                  AcneHintBehaviour* hint = self.Get();
                                  if (!hint) return;
                                  hint->SetFloat(value);
                                  if (engine::SpriteRenderer* cream = hint->_cream.Get()) {
                                    // Only the alpha changes and the cream keeps its own tint. A
                                    // fill of 0.25 gives an alpha of 0.75.
                                    engine::Color color = cream->color;
                                    color.a = 1.0f - value;
                                    cream->color = color;
                                  }
                                })
                                .SetOnComplete([self] {
                                  if (AcneHintBehaviour* hint = self.Get()) hint->Covered();
                                });
  // Kept so that OnTriggerExit can cancel the fill.
  _tween = LTweenExtension::GetWrapped(fill, gameObject());
}

// The collider goes off before the report, so a covered hint takes no new contact while it
// shrinks. The tube is reached through the level's static Instance, which the level manager stores
// in its Initialize.
void AcneHintBehaviour::Covered() {
  engine::Tween::Scale(gameObject(), engine::kZero, _easeInTime).SetEase(engine::EaseType::InBack);
  if (engine::SphereCollider* collider = _collider.Get()) collider->SetEnabled(false);
  OnHintFound.Raise();
  if (PimpleBusterLevelManager* level = PimpleBusterLevelManager::Instance.Get())
    if (TubeBehaviour* tube = level->TubeBehaviour()) tube->TriggerFinished();
}

void AcneHintBehaviour::OnTriggerExit(engine::Collider& /*other*/) {
  // Any collider leaving pauses the fill; the next contact goes on from here.
  _tween.Cancel(false);
  // Read back from the material, where the last tween step left it.
  _currentPercentage = GetFloat();
  _remainingTime = _fillTime - _currentPercentage;
}

void AcneHintBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_fillSprite", static_cast<bool>(_fillSprite));
  report.Need("_cream", static_cast<bool>(_cream));
  report.Need("_collider", static_cast<bool>(_collider));
}

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
