/*
 * Runs the tooth repair through three stages: placing implants, removing stones and painting the
 * two gum halves. Init picks the objects of the normal or the rewarded variant and starts the
 * first stage; after that the On... methods take reports of progress, and the one that completes a
 * stage starts the next coroutine. Each stage coroutine waits for its animation before it hands
 * over control of the next tool. Scene objects are held by weak references, so a step whose object
 * is gone is skipped and the flow continues where it can.
 */
#include "minigames/tooth_repair/Controller.h"

#include <algorithm>
#include <cstddef>

#include "core/config/MiniGameTypes.h"
#include "core/feedback/VibrationManager.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/tooth_repair/DentistBrushController.h"
#include "minigames/tooth_repair/DentistToolController.h"
#include "minigames/tooth_repair/ObjectPlace.h"
#include "minigames/tooth_repair/ObjectPlacesController.h"
#include "minigames/tooth_repair/PlaceableObject.h"
#include "minigames/tooth_repair/StoneController.h"
#include "minigames/tooth_repair/ToothRepairLevelManager.h"
#include "platform/engine/Log.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

using MiniGameSystem::Managers::VibrationManager;
using Haptic = VibrationManager::HapticTypes;

namespace {

// The variant's entry of a per-variant list; none (logged) when the list is too short.
template <typename T>
T Pick(const std::vector<T>& list, std::size_t index, std::string_view what) {
  // A short list yields an empty value instead of stopping the set-up: one entry and variant 1
  // logs the error and returns T{}, which the callers' null checks then skip.
  if (index < list.size()) return list[index];
  engine::Debug::LogErrorFormat("ToothRepair Controller: {} has no entry for variant {}", what, index);
  return T{};
}

}  // namespace

// The level index has no influence; the variant depends on the selected rewarded item alone.
void Controller::Init(int /*levelIndex*/) {
  statics->_instance = this;
  const int item = MiniGameSystem::Managers::GameDataManager::GetSelectedRewardedItem(
      MiniGameSystem::GameData::MiniGameTypes::ToothRepair);
  _rewarded = item == RewardedItem;
  if (_rewarded && !_levels.empty())
    if (ToothRepairLevelManager* normal = _levels[0].Get()) normal->gameObject().SetActive(false);
  // Index 0 is the normal set-up and 1 the rewarded one. The same index goes into each list, so
  // all of them must keep this order.
  const std::size_t variant = _rewarded ? 1 : 0;

  _objectPlacesController = Pick(_objectPlacesControllers, variant, "_objectPlacesControllers");
  _currentLevel = Pick(_levels, variant, "_levels");
  _brushController = Pick(_brushControllers, variant, "_brushControllers");
  _tooth = Pick(_tooths, variant, "_tooths");
  _gum = Pick(_gums, variant, "_gums");
  _gumDown = Pick(_gumDowns, variant, "_gumDowns");
  _gumUp = Pick(_gumUps, variant, "_gumUps");
  _boxerAnim = Pick(_boxerAnims, variant, "_boxerAnims");
  _trayAnim = Pick(_trayAnims, variant, "_trayAnims");
  ToothRepairLevelManager* level = _currentLevel.Get();
  if (level) level->gameObject().SetActive(true);

  _isGumUpPainted = false;
  _isGumDownPainted = false;
  _selectedPlaceableObjects.clear();

  if (level) {
    for (const auto& place : level->ObjectPlaces())
      if (ObjectPlace* p = place.Get()) p->Init();
    for (const auto& implant : level->PlaceableObjects())
      if (PlaceableObject* p = implant.Get()) p->Init();
    // Comes after the loop above, so the places are initialised before their controller receives
    // them.
    if (ObjectPlacesController* places = _objectPlacesController.Get()) places->Init(level->ObjectPlaces());
  }

  if (DentistToolController* scaler = _toolController.Get()) scaler->Init();
  if (DentistBrushController* brush = _brushController.Get()) brush->Init();
  if (level)
    if (StoneController* stones = level->GetStoneController()) stones->Init();
  StartCoroutine(FirstStageRoutine());
}

engine::Routine Controller::FirstStageRoutine() {
  // Implants cannot be picked up until this delay has passed.
  co_await engine::WaitSeconds{_firstStageAnimDelay};
  ToothRepairLevelManager* level = _currentLevel.Get();
  if (!level) co_return;
  for (const auto& implant : level->PlaceableObjects())
    if (PlaceableObject* p = implant.Get()) p->ActivateInteract();
  ObjectPlacesController* places = _objectPlacesController.Get();
  // The usual check runs when an implant is placed. With no gaps nothing would be placed, so the
  // stage has to be ended from here.
  if (places && places->IsAllPlaceCompleted()) {
    engine::Debug::LogError("ToothRepair Controller: the set-up has no gaps; the implant stage ends at once");
    StartStageTwo();
  }
}

void Controller::OnObjectSelected(PlaceableObject& placeableObject) {
  // A second selection without a release would keep the implant held after it is let go.
  const bool held =
      std::ranges::any_of(_selectedPlaceableObjects, [&](const auto& p) { return p.Get() == &placeableObject; });
  if (!held) _selectedPlaceableObjects.emplace_back(&placeableObject);
  // Ghosts and triggers are addressed by the implant's type, so the hints show where this kind can
  // still go.
  if (ObjectPlacesController* places = _objectPlacesController.Get()) {
    places->ShowRemainGhosts(placeableObject.TypeOfObject());
    places->ActivateRemainTriggers(placeableObject.TypeOfObject());
  }
  VibrationManager::Vibrate(Haptic::Selection);
}

void Controller::OnObjectReleased(PlaceableObject& placeableObject) {
  // Has to come before RelightHeld, which would otherwise light the hints of the implant just let
  // go.
  std::erase_if(_selectedPlaceableObjects, [&](const auto& p) { return p.Get() == &placeableObject; });
  if (ObjectPlacesController* places = _objectPlacesController.Get()) {
    places->HideRemainGhosts(placeableObject.TypeOfObject());
    places->DeactivateRemainTriggers(placeableObject.TypeOfObject());
  }
  RelightHeld();
  VibrationManager::Vibrate(Haptic::MediumImpact);
}

// Hiding works by type and so also puts out hints that another held implant needs. If two implants
// of one type are held and one is released, the hide darkens both sets of hints and this lights
// them again for the other.
void Controller::RelightHeld() {
  ObjectPlacesController* places = _objectPlacesController.Get();
  if (!places) return;
  for (const auto& held : _selectedPlaceableObjects)
    if (PlaceableObject* p = held.Get()) {
      places->ShowRemainGhosts(p->TypeOfObject());
      places->ActivateRemainTriggers(p->TypeOfObject());
    }
}

void Controller::OnObjectPlaced(PlaceableObject& placeableObject, ObjectPlace& objectPlace) {
  std::erase_if(_selectedPlaceableObjects, [&](const auto& p) { return p.Get() == &placeableObject; });
  objectPlace.PlaceObjectOnThis();
  // The tooth belonging to the place appears and the dragged implant disappears, so the implant
  // itself is not moved into the gap.
  if (engine::GameObject* tooth = objectPlace.Tooth()) tooth->SetActive(true);
  placeableObject.gameObject().SetActive(false);
  ObjectPlacesController* places = _objectPlacesController.Get();
  if (places) {
    places->HideRemainGhosts(placeableObject.TypeOfObject());
    // Must precede the relight and the completion check, or the place just filled would still
    // count as open.
    places->RemovePlaceFromRemainPlaces(objectPlace);
  }
  RelightHeld();
  VibrationManager::Vibrate(Haptic::Success);
  if (places && places->IsAllPlaceCompleted()) StartStageTwo();
}

void Controller::StartStageTwo() {
  // Both the first stage's empty check and a placed implant can lead here; the flag keeps the
  // stage event and the coroutine from running twice.
  if (_stageTwoStarted) return;
  _stageTwoStarted = true;
  StartCoroutine(SecondStageRoutine());
}

engine::Routine Controller::SecondStageRoutine() {
  OnStageCompleted.Raise();
  ToothRepairLevelManager* level = _currentLevel.Get();
  if (level) {
    for (const auto& place : level->ObjectPlaces())
      if (ObjectPlace* p = place.Get()) p->TriggerDeactivate();
    // Implants are locked before the tray leaves, so none can be grabbed during the wait.
    for (const auto& implant : level->PlaceableObjects())
      if (PlaceableObject* p = implant.Get()) p->DeactivateInteract();
  }
  if (engine::Animator* tray = _trayAnim.Get()) tray->Play(TrayOutState);
  co_await engine::WaitSeconds{_secondStageAnimDelay};
  if (engine::GameObject* input = _input.Get()) input->SetActive(true);
  // Fetched again because the level may have been destroyed during the wait; the pointer from
  // before it must not be reused.
  level = _currentLevel.Get();
  StoneController* stones = level ? level->GetStoneController() : nullptr;
  if (stones) stones->Activate();
  if (DentistToolController* scaler = _toolController.Get()) scaler->ControlActivate();
  // Without stones no removal would be reported, so the stage is ended here, just as the first one
  // is when it has no gaps.
  if (!stones || stones->IsAllStonesFound()) {
    engine::Debug::LogError("ToothRepair Controller: the set-up has no stones; the scaler stage ends at once");
    StartStageThree();
  }
}

// The stone must already count as found when this is called, or the last one would not end the
// stage.
void Controller::OnStoneRemoved() {
  ToothRepairLevelManager* level = _currentLevel.Get();
  StoneController* stones = level ? level->GetStoneController() : nullptr;
  if (stones && stones->IsAllStonesFound()) StartStageThree();
}

void Controller::StartStageThree() {
  if (_stageThreeStarted) return;
  _stageThreeStarted = true;
  StartCoroutine(ThirdStageRoutine());
}

// The same delay is used twice: the scaler stays active for the first wait, and the brush follows
// after the second. A delay of 1 second would put the brush 2 seconds after the stage event.
engine::Routine Controller::ThirdStageRoutine() {
  OnStageCompleted.Raise();
  co_await engine::WaitSeconds{_thirdStageAnimDelay};
  if (DentistToolController* scaler = _toolController.Get()) scaler->ControlDeactivate();
  co_await engine::WaitSeconds{_thirdStageAnimDelay};
  if (DentistBrushController* brush = _brushController.Get()) brush->ControlActivate();
}

// The halves may be finished in either order; whichever comes second starts the finish. Each half
// is expected to report once.
void Controller::OnGumUpPainted() {
  _isGumUpPainted = true;
  if (_isGumDownPainted) StartCoroutine(FinishRoutine());
}

void Controller::OnGumDownPainted() {
  _isGumDownPainted = true;
  if (_isGumUpPainted) StartCoroutine(FinishRoutine());
}

engine::Routine Controller::FinishRoutine() {
  // Both gum halves get the variant's tooth and gum materials in place of those they wore while
  // being painted; a missing half is skipped.
  for (engine::SkinnedMeshRenderer* gum : {_gumUp.Get(), _gumDown.Get()})
    if (gum) gum->SetSharedMaterials({_tooth, _gum});
  if (_rewarded)
    for (const auto& diamond : _diamonds)
      if (engine::Renderer* renderer = diamond.Get()) renderer->material().SetMainTexture({});
  // The brush is turned off before the first wait, so no painting goes on into the outro.
  if (DentistBrushController* brush = _brushController.Get()) brush->ControlDeactivate();
  co_await engine::WaitSeconds{_enterFinishAnimDelay};
  if (engine::Animator* camera = _cameraAnim.Get()) camera->Play(CameraOutroState);
  if (engine::Animator* boxer = _boxerAnim.Get()) boxer->Play(BoxerOutroState);
  VibrationManager::Vibrate(Haptic::Success);
  co_await engine::WaitSeconds{_finishAnimDelay};
  // Listeners hear of the end after both waits, when the camera and boxer outros have had
  // _finishAnimDelay to play.
  OnFinish.Raise();
}

void Controller::ReportWiring(Common::WiringReport& report) {
  report.Need("_gameCamera", static_cast<bool>(_gameCamera));
  report.NeedAll("_objectPlacesControllers", _objectPlacesControllers);
  report.NeedAll("_trayAnims", _trayAnims);
  report.Need("_cameraAnim", static_cast<bool>(_cameraAnim));
  report.NeedAll("_boxerAnims", _boxerAnims);
  report.Need("_toolController", static_cast<bool>(_toolController));
  report.NeedAll("_brushControllers", _brushControllers);
  report.Need("_input", static_cast<bool>(_input));
  report.NeedAll("_gumDowns", _gumDowns);
  report.NeedAll("_gumUps", _gumUps);
  report.NeedAll("_diamonds", _diamonds);
  // These two lists hold materials and are checked by size: index 1 is read for the rewarded
  // variant, so two entries are the minimum.
  report.Need("_tooths", _tooths.size() >= 2);
  report.Need("_gums", _gums.size() >= 2);
  report.NeedAll("_levels", _levels);
}

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
