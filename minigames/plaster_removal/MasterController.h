#pragma once
// The flow of the cast's removal: the saw stage, then (after a stage report)
// the hammer stage, and after the last piece the win. The finger's state is
// shared by the saw and the hammer.
#include "minigames/common/Wiring.h"
#include "minigames/plaster_removal/PlasterRemovalSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

class SawStageController;
class HammerStageController;
class PlasterRemovalMiniGameManager;

class MasterController : public engine::Component, public MasterSettings, public Common::WiredComponent {
  struct StaticState {
    bool isFingerDown = false;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // A finger is on the screen.
  static inline bool& isFingerDown = statics->isFingerDown;

  engine::Weak<SawStageController> _sawStageController;
  engine::Weak<HammerStageController> _hammerStageController;
  engine::Weak<PlasterRemovalMiniGameManager> _plasterRemovalMiniGameManager;
  engine::Weak<engine::GameObject> hammerView;
  engine::Weak<engine::GameObject> sawView;
  engine::Event<> OnEndGame;

  void InitGame();
  // The style's first-scene call.
  void StartFirstScene() { InitGame(); }
  void ActivateViews();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void StartSecondStage();
  void EndGame();
};

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
