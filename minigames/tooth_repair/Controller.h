#pragma once
// The scene controller: picks the normal or the rewarded set-up by the selected
// rewarded item, then runs the stages: implants into their gaps, the scaler on
// the tartar stones, the brush on both gum halves, and the outro.
#include <string_view>
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

class DentistBrushController;
class DentistToolController;
class ObjectPlace;
class ObjectPlacesController;
class PlaceableObject;
class ToothRepairLevelManager;

struct ControllerSettings {
  float _firstStageAnimDelay = 1.0f;   // before the implants can be picked up
  float _secondStageAnimDelay = 1.0f;  // from the implants' end to the scaler
  float _thirdStageAnimDelay = 1.0f;   // each of the two waits from the stones' end to the brush
  float _enterFinishAnimDelay = 0.3f;  // from the last gum to the outro
  float _finishAnimDelay = 1.0f;       // from the outro to the finish
};

class Controller : public engine::Component, public ControllerSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view TrayOutState = "TrayOut";
  static constexpr std::string_view CameraOutroState = "CameraOutro";
  static constexpr std::string_view BoxerOutroState = "BoxerOutro";
  // The selected rewarded item that plays the rewarded set-up.
  static constexpr int RewardedItem = 1;

  static Controller* Instance() { return statics->_instance.Get(); }

  // ---- set with the template (per-variant lists: entry 0 normal, 1 rewarded) ----
  engine::Weak<engine::Camera> _gameCamera;
  engine::Weak<engine::Canvas> _gameCanvas;
  std::vector<engine::Weak<ObjectPlacesController>> _objectPlacesControllers;
  std::vector<engine::Weak<engine::Animator>> _trayAnims;
  engine::Weak<engine::Animator> _cameraAnim;
  std::vector<engine::Weak<engine::Animator>> _boxerAnims;
  engine::Weak<DentistToolController> _toolController;
  std::vector<engine::Weak<DentistBrushController>> _brushControllers;
  engine::Weak<engine::GameObject> _input;
  std::vector<engine::Weak<engine::SkinnedMeshRenderer>> _gumDowns;
  std::vector<engine::Weak<engine::SkinnedMeshRenderer>> _gumUps;
  std::vector<engine::Weak<engine::Renderer>> _diamonds;
  std::vector<engine::MaterialPtr> _tooths;
  std::vector<engine::MaterialPtr> _gums;
  std::vector<engine::Weak<ToothRepairLevelManager>> _levels;

  engine::Event<> OnFinish;
  engine::Event<> OnStageCompleted;

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }

  // One level a variant; the index is accepted and unused.
  void Init(int levelIndex);
  // The name the kit's controller-style manager starts a controller by.
  void Initialize(int levelIndex) { Init(levelIndex); }

  void OnObjectSelected(PlaceableObject& placeableObject);
  void OnObjectReleased(PlaceableObject& placeableObject);
  void OnObjectPlaced(PlaceableObject& placeableObject, ObjectPlace& objectPlace);
  void OnStoneRemoved();
  // Wired to the gum halves' change counters.
  void OnGumUpPainted();
  void OnGumDownPainted();

  bool Rewarded() const { return _rewarded; }
  ToothRepairLevelManager* CurrentLevel() const { return _currentLevel.Get(); }
  const std::vector<engine::Weak<PlaceableObject>>& SelectedPlaceableObjects() const {
    return _selectedPlaceableObjects;
  }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  struct StaticState {
    engine::Weak<Controller> _instance;
  };
  static inline engine::Statics<StaticState> statics;

  // The held implants, in order, light their sizes' gaps again.
  void RelightHeld();
  void StartStageTwo();
  void StartStageThree();
  engine::Routine FirstStageRoutine();
  engine::Routine SecondStageRoutine();
  engine::Routine ThirdStageRoutine();
  engine::Routine FinishRoutine();

  engine::Weak<ToothRepairLevelManager> _currentLevel;
  engine::Weak<ObjectPlacesController> _objectPlacesController;
  std::vector<engine::Weak<PlaceableObject>> _selectedPlaceableObjects;
  engine::Weak<DentistBrushController> _brushController;
  engine::Weak<engine::SkinnedMeshRenderer> _gumDown;
  engine::Weak<engine::SkinnedMeshRenderer> _gumUp;
  engine::MaterialPtr _tooth;
  engine::MaterialPtr _gum;
  engine::Weak<engine::Animator> _boxerAnim;
  engine::Weak<engine::Animator> _trayAnim;
  bool _isGumUpPainted = false;
  bool _isGumDownPainted = false;
  bool _rewarded = false;
  bool _stageTwoStarted = false;
  bool _stageThreeStarted = false;
};

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
