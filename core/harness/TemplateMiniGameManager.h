#pragma once
// The smallest concrete mini-game: no fail screen, no own restart or key
// collection, empty hooks. The starting point of a new kind.
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace MiniGameSystem::Harness {

class TemplateMiniGameManager : public MiniGameManager {
 public:
  // ---- set with the template ----
  engine::Weak<engine::Camera> _camera;
  engine::Weak<engine::Canvas> _canvas;

  engine::Camera* MiniGameCamera() override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() override { return _canvas.Get(); }
  bool HasFailScreen() override { return false; }
  bool HideRestartButton() override { return false; }
  bool HasOwnKeyCollectionImplementation() override { return false; }
  bool HasOwnRestartSystem() override { return false; }

 protected:
  void OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) override {}
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}
};

}  // namespace MiniGameSystem::Harness
