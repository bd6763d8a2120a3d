#pragma once
// The base of a host world of the callable mode: a scene-object hierarchy with
// its own camera and light, from which mini-games are called and to which play
// returns. A host world derives from it and fills in the four operations.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace MiniGameSystem::Managers {

class CallableMGSMainWorld : public engine::Component {
 public:
  // ---- set with the scene ----
  engine::Weak<engine::Camera> _camera;
  engine::Weak<engine::Light> _light;

  engine::Camera* Camera() const { return _camera.Get(); }
  engine::Light* Light() const { return _light.Get(); }

  virtual void Enable() {}
  virtual void Disable() {}
  virtual void Initialize() {}
  virtual void RefreshWorld() {}
};

}  // namespace MiniGameSystem::Managers
