#pragma once
// The scene controller: shows the surgeon's requests stage by stage under one
// countdown, reacts to each answer and plays the closing of the level.
#include <vector>

#include "minigames/asist_the_surgeon/AsistTheSurgeonLevelManager.h"
#include "minigames/asist_the_surgeon/BarController.h"
#include "minigames/asist_the_surgeon/BubbleManager.h"
#include "minigames/asist_the_surgeon/ObjectManager.h"
#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

// The flow's delays, seconds.
struct ControllerSettings {
  float _startAnimDelay = 1.0f;
  float _lastAnimDelay = 1.0f;
  float _correctItemDelay = 1.0f;
  float _waitForSnapDelay = 0.2f;
  float _finishAnimDelay = 1.5f;
  float _activateBubbleDelay = 1.5f;
  float _activateControlDelay = 1.0f;
};

class Controller : public engine::Component, public ControllerSettings, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    report.Need("_gameCamera", static_cast<bool>(_gameCamera));
    report.Need("_gameCanvas", static_cast<bool>(_gameCanvas));
    report.Need("_bubbleManager", static_cast<bool>(_bubbleManager));
    report.Need("_objectManager", static_cast<bool>(_objectManager));
    report.Need("_bar", static_cast<bool>(_bar));
    report.Need("_surgeonAnim", static_cast<bool>(_surgeonAnim));
    report.Need("_bubbleAnim", static_cast<bool>(_bubbleAnim));
    report.NeedAll("_tools", _tools);
    report.NeedAll("_levels", _levels);
  }

  Controller() : Component(NoUpdates{}) {}

  // The controller of the running game (instruments read the camera through it).
  static Controller* Instance() { return statics->_instance.Get(); }

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }

  // Once, at the end of the finishing routine.
  engine::Event<bool> OnFinish;

  // Every level plays the first level entry; the index is accepted and unused.
  void Init(int levelIndex);
  void StartFirstStage();
  // Starts the finishing routine, once per run.
  void FinishGame(bool isSuccess);
  engine::Routine FinishGameLate(bool isSuccess);
  void OnObjectOnBubbleFound(int currentStageCount, bool result);
  void OnTimerCompleted();

  bool IsFinishing() const { return _isFinishing; }
  AsistTheSurgeonLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

  // Set with the scene.
  engine::Weak<engine::Camera> _gameCamera;
  engine::Weak<engine::Canvas> _gameCanvas;
  engine::Weak<BubbleManager> _bubbleManager;
  engine::Weak<ObjectManager> _objectManager;
  engine::Weak<BarController> _bar;
  engine::Weak<engine::Animator> _surgeonAnim;
  engine::Weak<engine::Animator> _bubbleAnim;
  // The instrument in the surgeon's hand, one per stage: entry k-1 belongs to stage k.
  std::vector<engine::Weak<engine::GameObject>> _tools;
  std::vector<engine::Weak<AsistTheSurgeonLevelManager>> _levels;

 private:
  const ObjectManager::Instruments& Instruments() const;
  void SetControls(bool active);
  void SetToolShown(int stage, bool shown);
  void PlaySurgeon(const char* state);
  void PlayBubble(const char* state);

  struct StaticState {
    engine::Weak<Controller> _instance;
  };
  static inline engine::Statics<StaticState> statics;
  engine::Weak<AsistTheSurgeonLevelManager> _currentLevel;
  bool _isFinishing = false;
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
