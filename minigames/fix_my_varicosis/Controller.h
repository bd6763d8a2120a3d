#pragma once
// The scene controller: the shaving section (the shaver in use cuts hairs until
// the target share is reached), then the needle section (each vein in turn is
// highlighted and drained), then the patient's and the camera's finish.
#include <string_view>
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

class Hair;
class NeedleController;
class ShaverController;
class Vein;

struct ControllerSettings {
  float _shavedHairTargetRatio = 0.75f;  // share of the hairs to cut (0..1)
  float _controlDelay = 0.5f;            // the shaver takes the finger once it has popped in
  float _finishSeconds = 1.5f;           // the finish animations, before the game ends
};

class Controller : public engine::Component, public ControllerSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view FinishTrigger = "GameFinish";

  static Controller* Instance() { return statics->_instance.Get(); }

  engine::Weak<engine::Camera> _gameCamera;
  engine::Weak<engine::Canvas> _gameCanvas;
  engine::Weak<::GenericInputHandler> _genericInputHandler;
  engine::Weak<NeedleController> _needleController;
  engine::Weak<engine::Animator> _characterAnimator;
  engine::Weak<engine::Animator> _cameraAnimator;
  engine::Weak<ShaverController> _rewardedShaverController;
  engine::Weak<ShaverController> _standardShaverController;
  std::vector<engine::Weak<Hair>> _hairList;
  std::vector<engine::Weak<Vein>> _veinList;  // in the order they are drained

  engine::Event<> OnFinish;
  engine::Event<> OnStageCompleted;

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }
  ::GenericInputHandler* GenericInputHandler() const { return _genericInputHandler.Get(); }

  // One level for every index; the index is accepted and unused.
  void Init(int levelIndex);
  // The name the kit's controller-style manager starts a controller by.
  void Initialize(int levelIndex) { Init(levelIndex); }
  void OnHairShaved();
  void OnVeinCompleted();

  void Vibration_Selection();
  void Vibration_Release();
  // This game plays no continuous haptic.
  void ContinuousVibration_Start() {}
  void ContinuousVibration_Update(float /*intensity*/) {}
  void ContinuousVibration_Stop() {}

  ShaverController* Shaver() const { return _shaverController.Get(); }
  int ShavedHairCount() const { return _shavedHairCount; }
  int TargetHairCount() const { return _targetHairCount; }
  int CompletedVeins() const { return _completedVeinCounter; }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  struct StaticState {
    engine::Weak<Controller> _instance;
  };
  static inline engine::Statics<StaticState> statics;

  void EndShavingSection();
  void EndNeedleSection();
  void FinishGame();
  engine::Routine FinishRoutine();

  engine::Weak<ShaverController> _shaverController;
  int _shavedHairCount = 0;
  int _targetHairCount = 0;
  int _totalVeins = 0;
  int _completedVeinCounter = 0;
  bool _isShavingOver = false;
  bool _isFinished = false;
};

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
