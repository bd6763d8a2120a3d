/*
 * Brings the phoropter in, turns vertical pointer travel into wheel steps, and checks after a turn
 * whether a wheel has stopped on its correct lens. Init slides the object in and subscribes to
 * input on arrival, when it also starts both Shafts. OnDragged and OnReleased then feed
 * RotateShafts, which turns the wheels opposite ways. A Shaft runs its own tweens: a finished turn
 * leads to a glow, and a green glow to a lock, after which that wheel ignores turns. The left
 * wheel's lock raises OnCorrectLens; the right one's raises nothing. Dispose unsubscribes and
 * slides the object back out.
 */
#include "minigames/eye_test/EyeTestPhoropterController.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/feedback/VibrationManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

using engine::Tween;
using engine::Vector3;
using MiniGameSystem::Managers::VibrationManager;
using Shaft = EyeTestPhoropterController::Shaft;

// ---- one wheel ----

void Shaft::FindCurrentLens() {
  // Cleared first, so a wheel standing between lenses has no current lens and shows no view.
  _currentLens = {};
  const engine::Transform* target = _target.Get();
  if (!target) return;
  for (const Lens& lens : _lensList) {
    const engine::Transform* t = lens.lens.Get();
    if (t && engine::Distance(t->position(), target->position()) < LensReach) {
      _currentLens = lens;
      return;
    }
  }
}

void Shaft::ShowCurrentVision() {
  if (engine::GameObject* vision = _currentLens.vision.Get()) vision->SetActive(true);
}

bool Shaft::OnCorrectLens() const {
  const engine::Transform* correct = _correctLens.Get();
  const engine::Transform* target = _target.Get();
  // This reach is a tenth of the one for the view: on a wheel of radius 0.25 it allows about 2.3
  // degrees, so a lens can be shown without being chosen.
  return correct && target && engine::Distance(correct->position(), target->position()) < CorrectReach;
}

void Shaft::Glow(engine::SpriteRenderer* glow, bool on, std::function<void()> faded) {
  if (!glow) return;
  // The two glows keep separate tween ids, so a new fade stops the running fade of its own glow
  // alone.
  engine::TweenId& running = glow == _greenGlow.Get() ? _greenGlowTween : _redGlowTween;
  Tween::Cancel(running);
  engine::Weak<engine::SpriteRenderer> renderer(glow);
  engine::TweenDescr tween = Tween::AlphaOf(
      glow->gameObject(), [renderer] { return renderer ? renderer->color.a : 0.0f; },
      [renderer](float alpha) {
        if (renderer) renderer->color.a = alpha;
      },
      on ? 1.0f : 0.0f, on ? GlowInSeconds : GlowOutSeconds);
  if (faded) tween.SetOnComplete(std::move(faded));
  running = tween.Id();
}

void Shaft::ShowChoice(std::function<void()> onLocked) {
  if (!OnCorrectLens()) {
    Glow(_redGlow.Get(), true);
    return;
  }
  engine::SpriteRenderer* green = _greenGlow.Get();
  engine::Transform* wheel = _transform.Get();
  if (!green || !wheel) return;
  engine::Weak<engine::Transform> self(wheel);
  // The lock comes about 0.7 s after the wheel stops, 0.4 s of fade-in plus 0.3 s of delay; until
  // then a new turn can still take the wheel off its lens.
  Glow(green, true, [this, self, onLocked = std::move(onLocked)]() mutable {
    if (!self) return;
    _delayTween = Tween::DelayedCall(self->gameObject(), LockDelay, [this, onLocked = std::move(onLocked)] {
                    _onTrueChoice = true;
                    if (onLocked) onLocked();
                  }).Id();
  });
}

void Shaft::Init(std::function<void()> onLocked) {
  if (_angle == 0.0f) engine::Debug::LogError("EyeTest Shaft: its step angle is 0; the wheel cannot turn");
  FindCurrentLens();
  ShowCurrentVision();
  ShowChoice(std::move(onLocked));
}

void Shaft::HapticCheck(float z) {
  // A zero step would divide by zero.
  if (_angle == 0.0f || _isVibrated) return;
  // Waits until the angle is 1 degree past a multiple of the step, then fires once per turn. With
  // a step of 120, z 120.5 leaves 0.5 and waits, while 121.5 fires.
  if (std::fmod(std::abs(z), std::abs(_angle)) < 1.0f) return;
  _isVibrated = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
}

void Shaft::RotateShaft(int turnCount, engine::EaseType easing, bool isRight, std::function<void()> onComplete) {
  engine::Transform* wheel = _transform.Get();
  if (turnCount == 0 || _onTrueChoice || !wheel) return;
  Glow(_redGlow.Get(), false);
  Glow(_greenGlow.Get(), false);
  for (const Lens& lens : _lensList)
    if (engine::GameObject* vision = lens.vision.Get()) vision->SetActive(false);
  _isVibrated = false;
  // The glow fade-outs above stop a fade-in that is still running; this stops the wait that
  // follows it, so a wheel turned away in time does not lock.
  Tween::Cancel(_delayTween);
  Tween::Cancel(_rotateTweenId);
  // _targetXAngle is what is still to turn, so a new turn adds to an unfinished one and the wheel
  // still ends on a whole step. A left wheel with 70 degrees to go that gets one more step of 120
  // has 190 to go.
  _targetXAngle -= (isRight ? 1.0f : -1.0f) * _angle * static_cast<float>(turnCount);
  const Vector3 euler = wheel->eulerAngles();
  const float a = std::abs(euler.y - 180.0f) < 0.01f ? 180.0f - euler.z : euler.z;
  _lastAngle = a;
  engine::Weak<engine::Transform> self(wheel);
  _rotateTweenId =
      Tween::Value(wheel->gameObject(), Vector3{0.0f, 0.0f, a}, Vector3{0.0f, 0.0f, a + _targetXAngle}, TurnSeconds)
          .SetEase(easing)
          .SetOnUpdate([this, self](Vector3 value) {
            if (!self) return;
            const float z = value.z;
            // An ease that overshoots, such as OutBack, makes the rest negative for a moment; it
            // is back at 0 when z reaches the end angle.
            _targetXAngle -= z - _lastAngle;
            _lastAngle = z;
            self->SetEulerAngles({0.0f, 0.0f, z});
            HapticCheck(z);
            FindCurrentLens();
          })
          .SetOnComplete([this, onComplete = std::move(onComplete)]() mutable {
            FindCurrentLens();
            ShowCurrentVision();
            // Off the correct lens ShowChoice drops the callback, so the caller hears of a lock
            // and not of a mere stop.
            ShowChoice(std::move(onComplete));
            VibrationManager::Vibrate();
          })
          .Id();
}

// ---- the phoropter ----

void EyeTestPhoropterController::Init(GenericInputHandler& inputHandler, engine::GameObject* glasses) {
  _inputHandler = &inputHandler;
  if (_swipeThreshold <= 0)
    engine::Debug::LogErrorFormat(
        "EyeTestPhoropterController: swipe threshold {} px; swipes turn nothing, taps still do", _swipeThreshold);
  // Read before the slide begins, because Dispose moves the object back to this spot.
  _outPosition = transform().position();
  gameObject().SetActive(true);
  engine::Weak<EyeTestPhoropterController> self(this);
  engine::Weak<engine::GameObject> hidden(glasses);
  Tween::Move(gameObject(), _initPosition, _initTime).SetOnComplete([self, hidden] {
    EyeTestPhoropterController* c = self.Get();
    GenericInputHandler* input = c ? c->_inputHandler.Get() : nullptr;
    if (!input) return;
    if (hidden) hidden->SetActive(false);
    input->OnSelect.Add(c, &EyeTestPhoropterController::OnSelected);
    input->OnDrag.Add(c, &EyeTestPhoropterController::OnDragged);
    input->OnRelease.Add(c, &EyeTestPhoropterController::OnReleased);
    // A left wheel already on its lens locks at once; it ends the stage as a turn onto it would.
    c->_leftShaft.Init(c->LeftLocked());
    c->_rightShaft.Init();
  });
}

void EyeTestPhoropterController::OnSelected(engine::PointerEventData& data) {
  _isDragged = false;
  _pointerDownPos = data.position;
}

void EyeTestPhoropterController::OnDragged(engine::PointerEventData& data) {
  if (_swipeThreshold <= 0) return;
  const float d = data.position.y - _pointerDownPos.y;
  if (std::abs(d) < static_cast<float>(_swipeThreshold)) return;
  // Integer division cuts towards zero: at a threshold of 100, 250 px gives 2 steps and -150 px
  // gives -1. The start point then moves to the pointer, so the 50 px left over are dropped.
  RotateShafts(static_cast<int>(d) / _swipeThreshold);
  _isDragged = true;
  _pointerDownPos = data.position;
}

void EyeTestPhoropterController::OnReleased(engine::PointerEventData& /*data*/) {
  // Travel that stayed under the threshold counts as a tap too.
  if (!_isDragged) RotateShafts(-1);
}

std::function<void()> EyeTestPhoropterController::LeftLocked() {
  engine::Weak<EyeTestPhoropterController> self(this);
  return [self] {
    if (EyeTestPhoropterController* c = self.Get()) c->OnCorrectLens.Raise();
  };
}

void EyeTestPhoropterController::RotateShafts(int turnCount) {
  _leftShaft.RotateShaft(turnCount, _easeType, false, LeftLocked());
  _rightShaft.RotateShaft(turnCount, _easeType, true, {});
}

void EyeTestPhoropterController::Dispose() {
  if (GenericInputHandler* input = _inputHandler.Get()) {
    input->OnSelect.Remove(this, &EyeTestPhoropterController::OnSelected);
    input->OnDrag.Remove(this, &EyeTestPhoropterController::OnDragged);
    input->OnRelease.Remove(this, &EyeTestPhoropterController::OnReleased);
  }
  engine::Weak<engine::GameObject> self(&gameObject());
  Tween::Move(gameObject(), _outPosition, _initTime).SetOnComplete([self] {
    if (self) self->SetActive(false);
  });
}

void EyeTestPhoropterController::ReportWiring(Common::WiringReport& report) {
  for (const auto& [name, shaft] : {std::pair<const char*, const Shaft*>{"_leftShaft", &_leftShaft},
                                    std::pair<const char*, const Shaft*>{"_rightShaft", &_rightShaft}}) {
    const std::string base(name);
    report.Need(base + "._correctLens", static_cast<bool>(shaft->_correctLens));
    report.Need(base + "._target", static_cast<bool>(shaft->_target));
    report.Need(base + "._transform", static_cast<bool>(shaft->_transform));
    report.Need(base + "._redGlow", static_cast<bool>(shaft->_redGlow));
    report.Need(base + "._greenGlow", static_cast<bool>(shaft->_greenGlow));
    // An empty list is reported as unset; the entries of a filled one are not checked.
    if (shaft->_lensList.empty()) report.Need(base + "._lensList", false);
  }
}

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
