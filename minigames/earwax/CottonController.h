#pragma once
// The cotton bud: slides in once the ear is rinsed, turns the camera to the
// ear, follows the finger within its bounds and tilts as it moves; Dispose pulls
// it out and turns the camera back.
#include "minigames/common/DragTool.h"
#include "minigames/earwax/EarWaxSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

class CottonController : public Common::DragToolController, public CottonSettings {
 public:
  engine::Weak<engine::GameObject> _cameraParent;
  engine::Weak<engine::GameObject> _rotatingObject;
  engine::Weak<engine::GameObject> _cotton;
  engine::Weak<engine::Collider> _collider;

  CottonController();

  void Update() override;
  void Dispose() override;
  void OnObjectRelease(engine::PointerEventData& data) override;
  void RotateAround();

 protected:
  void OnArrived() override;
};

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
