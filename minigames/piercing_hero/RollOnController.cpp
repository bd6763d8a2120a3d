/*
 * Moves a tool by drag and fades a red material as it goes. Initialize hands the slide-in to the
 * base class, OnArrived shows the trail, and each move lowers _currentRedArea, which doubles as
 * the material's alpha. At zero, Dispose reports completion and sends the tool out.
 */
#include "minigames/piercing_hero/RollOnController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

namespace {
// x, y and z follow the finger; z goes against the sideways part.
Common::DragAxes RollOnAxes() {
  return Common::DragAxes::Three(Common::DragSpace::World, {1.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f});
}
}  // namespace

RollOnController::RollOnController()
    : DragToolController(RollOnAxes(), {Common::TiltForm::Tweaked, Common::TiltTiming::WhileEnabled,
                                        Common::DragSpace::World, Common::DragSpace::World}) {
  _hasEntrance = true;
}

// Matches the full _currentRedArea of 1 that the first move starts from.
void RollOnController::Start() {
  if (_redMat) _redMat->SetColor(engine::Color::white);
}

void RollOnController::ShowRed() {
  if (_redMat) _redMat->SetColor({1.0f, 1.0f, 1.0f, _currentRedArea});
}

// The entrance is filled in before the base Initialize runs, so that the base finds it ready. It
// is a linear slide along x that takes 1 / _rollOnSpeed seconds.
void RollOnController::Initialize() {
  _slidingObject = _movingObject;
  _entrance = {Common::ToolSlide::Axis::X, false, _approachX, 1.0f / _rollOnSpeed, 0.0f, engine::EaseType::Linear};
  DragToolController::Initialize();
}

void RollOnController::OnArrived() {
  if (engine::GameObject* trail = _trail.Get()) trail->SetActive(true);
}

void RollOnController::OnMoved(engine::PointerEventData& /*data*/) {
  // The loss depends on frame time, not on how far the finger went. At a _redReductionSpeed of 0.5
  // and frames of 0.02 s, each move takes off 0.01, so a full area of 1 lasts about 100 moves. The
  // clamp stops it at exactly 0, which the check below relies on.
  _currentRedArea = engine::Clamp01(_currentRedArea - _redReductionSpeed * engine::Time::deltaTime());
  ShowRed();
  if (_currentRedArea <= 0.0f) Dispose();
  if (engine::GameObject* particles = _cleaningParticles.Get()) particles->SetActive(true);
}

void RollOnController::OnObjectRelease(engine::PointerEventData& /*data*/) {
  if (engine::GameObject* particles = _cleaningParticles.Get()) particles->SetActive(false);
}

void RollOnController::Dispose() {
  // Further moves at zero would come here again; the flag keeps the completion event and the exit
  // to one run. It is set before the event, so a listener that calls Dispose returns at once.
  if (_disposed) return;
  _disposed = true;
  RollOnCompleted.Raise();
  if (engine::GameObject* trail = _trail.Get()) trail->SetActive(false);
  DragToolController::Dispose();
  if (engine::GameObject* rollOn = _movingObject.Get()) {
    // The tween moves _movingObject, but what gets hidden at its end is the object that carries
    // this controller.
    engine::Weak<engine::GameObject> self(&gameObject());
    engine::Tween::MoveLocalX(*rollOn, _exitX, _exitTime).SetOnComplete([self] {
      if (engine::GameObject* object = self.Get()) object->SetActive(false);
    });
  }
  SetEnabled(false);
}

void RollOnController::ReportWiring(Common::WiringReport& report) {
  DragTool::ReportWiring(report);
  report.Need("_cleaningParticles", static_cast<bool>(_cleaningParticles));
  report.Need("_trail", static_cast<bool>(_trail));
  report.Need("_redMat", static_cast<bool>(_redMat));
}

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
