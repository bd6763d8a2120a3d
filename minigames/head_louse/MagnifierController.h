#pragma once
// The magnifying glass: it comes in by itself a while after the scene starts,
// then follows the finger (world x against the finger, y with it), smoothing
// and tilting every frame. Dispose lets the finger go, sends the target home,
// stops the smoothing and slides the glass out.
#include "minigames/common/DragTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

struct MagnifierControllerSettings {
  float _homeSeconds = 0.25f;  // the target back to the world origin
};

class MagnifierController : public Common::DragToolController, public MagnifierControllerSettings {
 public:
  // Set with the scene: what tilts, and what slides in and out.
  engine::Weak<engine::GameObject> _magnifierPivot;
  engine::Weak<engine::GameObject> _glassParent;

  MagnifierController();

  void Start() override { Initialize(); }
  void Initialize() override;
  void Dispose() override;
  void ReportWiring(Common::WiringReport& report) override;

  bool Following() const { return DragTool::_enabled; }
};

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
