#pragma once
// The comb: shown for its stage, it comes in after a moment, then follows the
// finger (world x against the finger, y with it), smoothing and tilting while
// it ticks, with a light tick of haptics for every hundredth of vertical
// travel. Dispose lets the finger go, sends the target home, shows the
// collected lice and slides the comb out after its exit's delay.
#include "minigames/common/DragTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

struct CombControllerSettings {
  float _hapticStep = 0.01f;  // vertical target travel between ticks
  float _hapticMinIntensity = 0.45f;
  float _hapticMaxIntensity = 0.65f;
  // The show of the lice at the end: the target goes home, then the comb comes forward and swings.
  float _homeDelay = 0.15f;
  float _homeSeconds = 0.5f;
  engine::Vector3 _showPosition{0.0f, 1.0f, -1.3f};  // the comb's local position
  float _showSeconds = 0.2f;
  float _showTiltX = 7.0f;
  float _showTiltSeconds = 0.15f;
  float _swingY = 15.0f;
  float _swingSeconds = 0.3f;
  int _swings = 2;
};

class CombController : public Common::DragToolController, public CombControllerSettings {
 public:
  // Set with the scene: what tilts and slides, and the comb itself.
  engine::Weak<engine::GameObject> _combPivot;
  engine::Weak<engine::GameObject> _comb;

  CombController();

  void Initialize() override;
  void Dispose() override;
  void ReportWiring(Common::WiringReport& report) override;

  // Smoothing and tilting run while it ticks.
  bool Ticking() const { return DragTool::_enabled; }

 protected:
  void OnArrived() override;
  void OnMoved(engine::PointerEventData& data) override;

 private:
  void ShowTheLice();

  float _lastPositionY = 0.0f;
};

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
