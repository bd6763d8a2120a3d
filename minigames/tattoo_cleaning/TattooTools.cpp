/*
 * Drives three drag tools through the hooks of the shared drag controller: select and release
 * switch a tool's effect on and off, arrival may hand it the camera, and exit takes the camera
 * away again. The eraser also recomputes its tilt in each Update from its place within the drag
 * bounds. The linked parts are weak references tested before use, so an absent one drops its own
 * effect and the rest goes on.
 */
#include "minigames/tattoo_cleaning/TattooTools.h"

#include <algorithm>

#include "core/feedback/VibrationManager.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/tattoo_cleaning/EreaserDeviceAnim.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts {

using Common::DragAxes;
using MiniGameSystem::Managers::VibrationManager;

namespace {
DragAxes WorldXY() { return DragAxes::Two(Common::DragSpace::World, DragAxes::Axis::X, 1.0f, DragAxes::Axis::Y, 1.0f); }
}  // namespace

// The base runs its exit while this component is still enabled; it is switched off only
// afterwards.
void TattooTool::Dispose() {
  DragToolController::Dispose();
  SetEnabled(false);
}

void TattooTool::OnDisposed() {
  // This switches the follower off for the spray too, which never claims it. A tool that wants the
  // camera must therefore call FollowWithCamera on its own arrival.
  if (CameraFollower* follower = _cameraFollower.Get()) follower->Enabled = false;
}

void TattooTool::FollowWithCamera(engine::Vector3 offset) {
  CameraFollower* follower = _cameraFollower.Get();
  engine::GameObject* tool = _movingObject.Get();
  // Without both the follower and the moving object the camera keeps whatever target and state it
  // had.
  if (!follower || !tool) return;
  follower->SetTargetTransform(&tool->transform());
  follower->Enabled = true;
  follower->FollowOffset = offset;
}

void TattooTool::ReportWiring(Common::WiringReport& report) {
  DragToolController::ReportWiring(report);
  report.Need("_cameraFollower", static_cast<bool>(_cameraFollower));
}

// The lean follows its place every frame, also on its way in.
SprayController::SprayController()
    : TattooTool(WorldXY(), {Common::TiltForm::RotationValues, Common::TiltTiming::EveryFrame}) {}

void SprayController::OnObjectSelected(engine::PointerEventData& /*data*/) {
  if (engine::ParticleSystem* particles = sprayParticle.Get()) particles->Play();
  VibrationManager::ContinuousHaptic(hapticIntensity, hapticSharpness, hapticSeconds, this, true);
}

void SprayController::OnObjectRelease(engine::PointerEventData& /*data*/) {
  if (engine::ParticleSystem* particles = sprayParticle.Get()) particles->Stop();
  VibrationManager::StopContinuousHaptic();
}

void SprayController::OnDisposed() {
  // An exit can fall in the middle of a hold, so the haptic is ended here as well and does not
  // depend on a release.
  VibrationManager::StopContinuousHaptic();
  TattooTool::OnDisposed();
}

void SprayController::ReportWiring(Common::WiringReport& report) {
  TattooTool::ReportWiring(report);
  report.Need("sprayParticle", static_cast<bool>(sprayParticle));
}

DoctorHandController::DoctorHandController() : TattooTool(WorldXY()) {}

EreaserDeviceController::EreaserDeviceController() : TattooTool(WorldXY()) {}

void EreaserDeviceController::Update() {
  // The base goes first, so a move it makes this frame is already in the position the tilt reads.
  TattooTool::Update();
  RotateAround();
}

void EreaserDeviceController::RotateAround() {
  engine::GameObject* tool = _movingObject.Get();
  if (!tool) return;
  const engine::Vector3 p = tool->transform().position();
  // With bounds 2 to 4, a place of 3 gives a share of 0.5, and clamps of -10 and 30 then give 10
  // degrees. Equal bounds give 0, the minimum tilt, instead of a division by zero; lerp holds a
  // place outside the bounds at the nearer end.
  const auto share = [](float v, float lo, float hi) { return hi != lo ? (v - lo) / (hi - lo) : 0.0f; };
  const auto lerp = [](float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); };
  tool->transform().SetEulerAngles(
      {lerp(_rotationValuesY.minClamp + pitchOffset, _rotationValuesY.maxClamp + pitchOffset, share(p.y, _yMin, _yMax)),
       lerp(_rotationValuesX.minClamp, _rotationValuesX.maxClamp, share(p.x, _xMin, _xMax)), roll});
}

void EreaserDeviceController::OnArrived() {
  GenericInputHandler* input = _inputManager.Get();
  // The finger may already be down when the tool arrives, with its select event in the past, so
  // the device is started from the touch state.
  if (input && input->IsFingerTouching())
    if (EreaserDeviceAnim* device = anim.Get()) device->On();
  FollowWithCamera(_cameraOffset);
}

void EreaserDeviceController::OnObjectSelected(engine::PointerEventData& /*data*/) {
  if (EreaserDeviceAnim* device = anim.Get()) device->On();
}

void EreaserDeviceController::OnObjectRelease(engine::PointerEventData& /*data*/) {
  if (EreaserDeviceAnim* device = anim.Get()) device->Off();
}

void EreaserDeviceController::ReportWiring(Common::WiringReport& report) {
  TattooTool::ReportWiring(report);
  report.Need("anim", static_cast<bool>(anim));
}

}  // namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts
