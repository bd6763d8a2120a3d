/*
 * Charging and injecting share the same three touch handlers, and _onInjection decides which of
 * the two they serve. Init slides the pen in and then subscribes the touches; OnDragged and
 * OnReleased raise the charge, while Update drains it and hands over to MoveEpipen at the mark.
 * The flight ends in InjectionStage, after which presses run two tweens side by side, the
 * injection bar's countdown and the blend shape of the pen and leg. The countdown alone decides
 * the end: it calls OnInjectionCompleted, which disposes the stage and raises the event.
 */
#include "minigames/who_bit_me/WhoBiteEpipenController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/feedback/VibrationManager.h"
#include "minigames/who_bit_me/TouchSubscription.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

using engine::EaseType;
using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

namespace {
// Indices into two different meshes: shape 0 belongs to the pen, shape 1 to the leg.
constexpr int EpipenShape = 0;
constexpr int LegShape = 1;
constexpr float FullWeight = 100.0f;
}  // namespace

// ---- the injection bar ----

void WhoBiteEpipenController::InjectionProgressBar::Init(float fill) {
  // Seconds for a whole bar; StartProgress takes only the share that is left.
  _fillTime = fill;
  Show();
  SetFill(1.0f);
  _isInjected = false;
}

void WhoBiteEpipenController::InjectionProgressBar::StartProgress(std::function<void()> onComplete) {
  if (_isInjected) return;
  engine::SpriteRenderer* fill = _fill.Get();
  if (!fill) return;
  // One countdown at a time: a second one would complete the injection twice.
  StopProgress();
  // The time shrinks with the fill, so the speed is the same after a pause: with 4 seconds for a
  // full bar, a quarter left takes 0.25 * 4 = 1 second.
  const float from = Fill();
  TweenTo(fill->gameObject(), 0.0f, from * _fillTime).SetOnComplete([this, onComplete = std::move(onComplete)] {
    _isInjected = true;
    Hide();
    if (onComplete) onComplete();
  });
}

// Nothing is reset here, since StartProgress picks up from whatever fill it finds.
void WhoBiteEpipenController::InjectionProgressBar::StopProgress() {
  engine::SpriteRenderer* fill = _fill.Get();
  if (_isInjected || !fill || !Tween::IsTweening(fill->gameObject())) return;
  Tween::Cancel(fill->gameObject());
}

// ---- charging ----

void WhoBiteEpipenController::Subscribe(bool on) { SubscribeTouches(_inputHandler.Get(), this, on); }

void WhoBiteEpipenController::Init(GenericInputHandler* inputHandler, std::function<void()> onComplete) {
  _inputHandler = inputHandler;
  gameObject().SetActive(true);
  // Read before the slide starts, because Dispose sends the pen back to this place.
  _outPosition = transform().position();
  if (engine::GameObject* bar = _barParent.Get())
    Tween::Scale(*bar, engine::kOne, _barSeconds).SetEase(EaseType::OutBack);
  // Touches are subscribed only on arrival, so no tap counts during the slide.
  Tween::Move(gameObject(), _initPosition, _initTime).SetOnComplete([this, onComplete = std::move(onComplete)] {
    Subscribe(true);
    _startPos = transform().position();
    if (onComplete) onComplete();
  });
}

// The image's fill amount is the only store of the charge; without an image it reads as 0.
float WhoBiteEpipenController::Charge() const {
  const engine::Image* image = _fillImage.Get();
  return image ? image->fillAmount() : 0.0f;
}

void WhoBiteEpipenController::SetCharge(float value) {
  if (engine::Image* image = _fillImage.Get()) image->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void WhoBiteEpipenController::BarChange(float changeAmount) { SetCharge(Charge() + changeAmount); }

void WhoBiteEpipenController::OnSelected(engine::PointerEventData& /*data*/) {
  // Cleared on each press, so that OnReleased can tell a tap from a swipe.
  _isDragged = false;
  if (!_onInjection) return;
  StartLegChange();
  StopContinuousHaptic();
  VibrationManager::ContinuousHaptic(_injectionHaptic.intensity, _injectionHaptic.sharpness, _injectionHaptic.duration,
                                     this);
  _isContinuousHaptic = true;
  _injectionBar.StartProgress([this] { OnInjectionCompleted(); });
}

void WhoBiteEpipenController::OnDragged(engine::PointerEventData& data) {
  if (_isDisabled) return;
  _isDragged = true;
  // The absolute value lets both directions charge: a delta of -12 at an amount of 0.01 adds 0.12.
  BarChange(std::fabs(data.delta.y) * _amount);
  // Time adds up only while drag events arrive. With an interval of 0.1 and frames of 0.016, the
  // seventh event reaches 0.112 and gives the pulse.
  _vibrationDragTime += engine::Time::deltaTime();
  if (_vibrationDragTime < _vibrationInterval) return;
  _vibrationDragTime = 0.0f;
  VibrationManager::TransientVibration(_swipeIntensity + _swipeIntensityPerFill * Charge(), _swipeSharpness);
}

void WhoBiteEpipenController::OnReleased(engine::PointerEventData& /*data*/) {
  // Lifting the finger pauses the injection: both tweens stop where they are, and the next press
  // resumes them.
  if (_onInjection) {
    StopContinuousHaptic();
    StopLegChange();
    _injectionBar.StopProgress();
    return;
  }
  // A swipe is not also a tap.
  if (_isDragged) return;
  BarChange(_tapAmount);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
}

void WhoBiteEpipenController::Update() {
  if (_isDisabled) return;
  BarChange(-_decreaseSpeed * engine::Time::deltaTime());
  // Tested after the drain, so even a bar filled to 1 reads a little less here; with a positive
  // _decreaseSpeed, _fullAt must stay below 1 to be reached.
  if (Charge() >= _fullAt) MoveEpipen();
}

void WhoBiteEpipenController::MoveEpipen() {
  _isEpipenMoving = true;
  // Stops Update from draining further and from starting a second flight on the next frame.
  _isDisabled = true;
  engine::Transform* target = _target.Get();
  // Without a target the pen tweens to its own place, so the injection stage still follows.
  const engine::Vector3 to = target ? target->position() : transform().position();
  Tween::Move(gameObject(), to, _epipenMoveTime).SetEase(EaseType::InBack).SetOnComplete([this] { InjectionStage(); });
}

// ---- injection ----

void WhoBiteEpipenController::InjectionStage() {
  _isEpipenMoving = false;
  VibrationManager::TransientVibration(1.0f, 1.0f);
  if (engine::GameObject* bar = _barParent.Get())
    Tween::Scale(*bar, engine::kZero, _barSeconds).SetEase(EaseType::InBack);
  _onInjection = true;
  _injectionBar.Init(_fillTime);
  GenericInputHandler* input = _inputHandler.Get();
  // A finger still down from the last swipe sends no new press, so the injection is started here
  // for it.
  if (input && input->IsFingerTouching()) {
    StartLegChange();
    _injectionBar.StartProgress([this] { OnInjectionCompleted(); });
  }
}

void WhoBiteEpipenController::StartLegChange() {
  engine::SkinnedMeshRenderer* pen = _meshRenderer.Get();
  if (!pen) return;
  // Two of these tweens at once would both move the plunger through _lastPompLocal.
  Tween::Cancel(gameObject(), _blendShapeTween);
  const float from = pen->GetBlendShapeWeight(EpipenShape);
  // Only the remaining share of _fillTime is used, which keeps pace with the bar: from weight 25
  // of 100 at 4 seconds, 0.75 * 4 = 3 seconds are left.
  _blendShapeTween = Tween::Value(gameObject(), from, FullWeight, (1.0f - from / FullWeight) * _fillTime)
                         .SetOnUpdate([this](float v) {
                           if (engine::paint::PaintBrush* painter = _painter.Get()) painter->PaintNow();
                           const float travel = v / FullWeight * _plungerTravel;
                           if (engine::Transform* pomp = _pomp.Get()) {
                             engine::Vector3 local = pomp->localPosition();
                             // Moves by the difference since the last step, so the start height
                             // need not be stored and a resume doesn't jump. With a travel of 0.2,
                             // weight 50 gives 0.1; if the last value was 0.08, the plunger drops
                             // 0.02.
                             local.y -= travel - _lastPompLocal;
                             pomp->SetLocalPosition(local);
                           }
                           _lastPompLocal = travel;
                           // The leg's shape runs opposite to the pen's: at pen weight 30 the leg
                           // has 70.
                           _legWeight = FullWeight - v;
                           // The haptic fades as the pen empties, down to 0.25 at weight 75.
                           const float left = 1.0f - v / FullWeight;
                           VibrationManager::UpdateContinuousHaptic(left, left, 0.0f, true);
                           if (engine::SkinnedMeshRenderer* leg = _legMesh.Get())
                             leg->SetBlendShapeWeight(LegShape, _legWeight);
                           if (engine::SkinnedMeshRenderer* mesh = _meshRenderer.Get())
                             mesh->SetBlendShapeWeight(EpipenShape, v);
                         })
                         .Id();
}

void WhoBiteEpipenController::StopLegChange() {
  Tween::Cancel(gameObject(), _blendShapeTween);
  _blendShapeTween = 0;
}

void WhoBiteEpipenController::StopContinuousHaptic() {
  if (!_isContinuousHaptic) return;
  VibrationManager::StopContinuousHaptic();
  _isContinuousHaptic = false;
}

void WhoBiteEpipenController::OnInjectionCompleted() {
  if (_isInjectionCompleted) return;
  _isInjectionCompleted = true;
  Dispose();
  OnInjectionComplete.Raise();
}

void WhoBiteEpipenController::Dispose() {
  Tween::Move(gameObject(), _outPosition, _initTime).SetOnComplete([this] { gameObject().SetActive(false); });
  // Dropped at once rather than after the slide out, so later presses can't restart the injection.
  Subscribe(false);
  StopContinuousHaptic();
}

void WhoBiteEpipenController::ReportWiring(Common::WiringReport& report) {
  report.Need("_barParent", static_cast<bool>(_barParent));
  report.Need("_fillImage", static_cast<bool>(_fillImage));
  _injectionBar.ReportWiring(report, "_injectionBar");
  report.Need("_meshRenderer", static_cast<bool>(_meshRenderer));
  report.Need("_pomp", static_cast<bool>(_pomp));
  report.Need("_legMesh", static_cast<bool>(_legMesh));
  report.Need("_painter", static_cast<bool>(_painter));
  report.Need("_target", static_cast<bool>(_target));
}

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
