/*
 * Slides the tube in, lets it be dragged, runs a squeeze and a repeating light haptic while it
 * touches something, and slides it out again. The trigger callbacks keep _contacts up to date: a
 * contact starts the cream through StartCream, and losing the last one ends it through StopCream.
 * The squeeze reached so far stays in _currentPercentage, so the next contact goes on from there.
 * Delayed callbacks hold a weak pointer and check it, because the tube may be gone when they run.
 */
#include "minigames/pimple_buster/TubeBehaviour.h"

#include <algorithm>

#include "core/feedback/VibrationManager.h"
#include "core/input/GenericInputHandler.h"
#include "core/utilities/LTweenExtension.h"
#include "minigames/common/ToolSlide.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

using MiniGameSystem::Managers::VibrationManager;
using MiniGameSystem::Utilities::LTweenExtension;

void TubeBehaviour::Initialize() {
  gameObject().SetActive(false);
  _isEnable = false;
  _isMoved = false;
  _remainingTime = _fillTime;
}

void TubeBehaviour::Activate() {
  if (engine::Transform* target = _targetPosWithoutLerp.Get()) target->SetPosition(transform().position());
  engine::Transform* place = _tubeTransform.Get();
  // Without a resting place the tube is just shown; the callback below, which takes up the drags
  // and sets _isEnable, belongs to the slide.
  if (!place) {
    gameObject().SetActive(true);
    return;
  }
  engine::Weak<TubeBehaviour> self(this);
  Common::SlideInTo(gameObject(), place->position(), _activateTime, [self] {
    TubeBehaviour* tube = self.Get();
    // Drags are taken up only when the slide calls back, so a finger can't pull against the tube
    // while it is still coming in.
    if (!tube) return;
    tube->ListenToDrags();
    if (GenericInputHandler* input = tube->_inputManager.Get()) input->OnSelect.Add(tube, &TubeBehaviour::OnSelected);
    tube->_isEnable = true;
  });
}

void TubeBehaviour::Deactivate() {
  _isMoved = false;
  StopListeningToDrags();
  if (GenericInputHandler* input = _inputManager.Get()) input->OnSelect.Remove(this, &TubeBehaviour::OnSelected);
  // The tube leaves touching nothing: no exit will come for what it still touches.
  _contacts.clear();
  StopCream();
  // The exit is measured from where the tube was left: from x 0.2 it goes to 1.0. InBack draws it
  // back a little before it leaves.
  const Common::ToolSlide exit{.axis = Common::ToolSlide::Axis::X,
                               .to = transform().position().x + ExitDistance,
                               .duration = _deactivateTime,
                               .ease = engine::EaseType::InBack};
  Common::SlideOut(gameObject(), exit);
}

engine::Transform* TubeBehaviour::Turned() {
  // Null when no moving object is set, which OnTurned has to check for.
  engine::GameObject* moving = _movingObject.Get();
  return moving ? &moving->transform() : nullptr;
}

void TubeBehaviour::OnTurned() {
  engine::GameObject* collider = _collider.Get();
  engine::Transform* tube = Turned();
  if (!collider || !tube) return;
  // The quaternion's components taken as degrees, as the scene's collider expects.
  const engine::Quaternion q = tube->rotation();
  collider->transform().SetRotation(engine::Euler(-q.x, q.y, q.z));
}

void TubeBehaviour::OnTriggerEnter(engine::Collider& other) {
  ForgetGoneContacts();
  // One entry for each collider, so a single exit is enough to take it out again.
  if (std::none_of(_contacts.begin(), _contacts.end(), [&](const auto& c) { return c.Get() == &other; }))
    _contacts.emplace_back(&other);
  // Asks _creaming and not the number of contacts: after TriggerFinished has stopped the cream
  // with another hint still touched, the next new contact starts it again.
  if (!_creaming) StartCream();
}

void TubeBehaviour::OnTriggerExit(engine::Collider& other) {
  std::erase_if(_contacts, [&](const auto& c) { return c.Get() == &other; });
  // A collider switched off in the meantime would otherwise keep the list from emptying and the
  // cream running.
  ForgetGoneContacts();
  if (_contacts.empty()) StopCream();
}

void TubeBehaviour::TriggerFinished() {
  ForgetGoneContacts();
  StopCream();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
}

void TubeBehaviour::ForgetGoneContacts() {
  std::erase_if(_contacts, [](const auto& c) {
    // A destroyed collider reads as null here, and a disabled or inactive one fails the second
    // test.
    const engine::Collider* collider = c.Get();
    return !collider || !collider->IsActiveAndEnabled();
  });
}

void TubeBehaviour::StartCream() {
  // Set before ArmVibration, whose delayed call gives up when it finds this false.
  _creaming = true;
  if (engine::GameObject* cream = _cream.Get()) cream->SetActive(true);
  engine::Weak<TubeBehaviour> self(this);
  // Squeezes on from the present value, not from 0. Each step is stored at once, so a stop at any
  // moment keeps it; 0.4 is shown as blend shape weight 40.
  engine::TweenDescr fill =
      engine::Tween::Value(gameObject(), _currentPercentage, 1.0f, _remainingTime).SetOnUpdate([self](float value) {
        TubeBehaviour* tube = self.Get();
        if (!tube) return;
        tube->_currentPercentage = value;
        if (engine::SkinnedMeshRenderer* mesh = tube->_skinnedMeshRenderer.Get())
          mesh->SetBlendShapeWeight(SqueezeShape, value * 100.0f);
      });
  _tween = LTweenExtension::GetWrapped(fill, gameObject());
  ArmVibration();
}

// The haptic loop is a chain of single calls, each arming the next, so the first tick comes one
// interval after the contact starts. StopCream breaks the chain by cancelling the waiting call and
// clearing _creaming.
void TubeBehaviour::ArmVibration() {
  engine::Weak<TubeBehaviour> self(this);
  engine::TweenDescr call = engine::Tween::DelayedCall(gameObject(), _vibrationIntervalTime, [self] {
    TubeBehaviour* tube = self.Get();
    if (!tube || !tube->_creaming) return;
    VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
    tube->ArmVibration();
  });
  _vibrationTween = LTweenExtension::GetWrapped(call, gameObject());
}

// Also runs when no cream is on, as in a Deactivate without a contact, so it can't count on a
// tween being there.
void TubeBehaviour::StopCream() {
  if (engine::GameObject* cream = _cream.Get()) cream->SetActive(false);
  _tween.Cancel(false);
  _remainingTime = _fillTime - _currentPercentage;
  _vibrationTween.Cancel(false);
  _creaming = false;
}

void TubeBehaviour::ReportWiring(Common::WiringReport& report) {
  ScreenSideDrag::ReportWiring(report);
  report.Need("_skinnedMeshRenderer", static_cast<bool>(_skinnedMeshRenderer));
  report.Need("_cream", static_cast<bool>(_cream));
  report.Need("_collider", static_cast<bool>(_collider));
  report.Need("_tubeTransform", static_cast<bool>(_tubeTransform));
}

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
