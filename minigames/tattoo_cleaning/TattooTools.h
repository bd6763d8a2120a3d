#pragma once
// The three drag tools of the tattoo, in world x and y: the spray (it tilts
// with its place every frame and sprays while held), the gloved hand (no tilt)
// and the laser eraser (its own tilt, the device running while held). The hand
// and the eraser bring the camera along while they work.
#include "core/followers/CameraFollower.h"
#include "minigames/common/DragTool.h"
#include "minigames/tattoo_cleaning/TattooCleaningSettings.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

class EreaserDeviceAnim;

namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts {

using CameraFollower = BugTherapy_Minigame::BugTherapyScripts::CameraFollower;

// A tattoo tool: its exit lets the camera go and switches the tool off.
class TattooTool : public Common::DragToolController {
 public:
  engine::Weak<CameraFollower> _cameraFollower;

  void InitializeTool() { Initialize(); }
  void Dispose() override;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  using DragToolController::DragToolController;
  void OnDisposed() override;
  // The camera follows the tool at this offset; none for a tool the camera does not follow.
  void FollowWithCamera(engine::Vector3 offset);
};

class SprayController : public TattooTool, public SprayToolSettings {
 public:
  SprayController();

  engine::Weak<engine::ParticleSystem> sprayParticle;

  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectRelease(engine::PointerEventData& data) override;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnDisposed() override;
};

class DoctorHandController : public TattooTool {
 public:
  DoctorHandController();

  engine::Vector3 _cameraOffset{0.0f, 0.0f, 0.0f};

 protected:
  void OnArrived() override { FollowWithCamera(_cameraOffset); }
};

class EreaserDeviceController : public TattooTool, public EraserTiltSettings {
 public:
  EreaserDeviceController();

  engine::Weak<EreaserDeviceAnim> anim;
  engine::Vector3 _cameraOffset{0.0f, 0.0f, 0.0f};

  void Update() override;
  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectRelease(engine::PointerEventData& data) override;
  // The eraser's tilt by its place within the bounds.
  void RotateAround();

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnArrived() override;
};

}  // namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts
