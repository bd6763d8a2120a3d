#pragma once
// Turns its object to face the camera after every frame's updates.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

class CameraLookAt : public engine::Component {
 public:
  engine::Weak<engine::Camera> _camera;

  void LateUpdate() override {
    if (engine::Camera* camera = _camera.Get()) transform().LookAt(camera->transform().position());
  }
};

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
