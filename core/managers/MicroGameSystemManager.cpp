/*
 * Opens micro games from their templates, tracks the open ones and closes them with the mini-game.
 * A request passes from Open, once its template has loaded, to OnTemplateLoaded, which wires the
 * new instance's events to this manager and the caller before activating it. The conditions set
 * with the scene decide which types may open at a given moment and which closing pass takes them.
 * Both passes work on the shared open list, which OnMicroGameFinished shortens, and
 * AllMicroGamesFinished is raised when a closing leaves it empty. Initialize must come before the
 * first opening, because it supplies the templates.
 */
#include "core/managers/MicroGameSystemManager.h"

#include <algorithm>
#include <utility>

#include "core/config/GameConfig.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/SessionData.h"
#include "core/microgame/MicroGameManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/ui/ISaltScripts.h"
#include "core/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace MiniGameSystem::Managers {

using GameData::GameConfig;
using GameData::MicroGameTypes;
using GameMechBehaviours::MicroGames::MicroGameManager;
using GameMechBehaviours::MicroGames::MicroGameOpenCondition;

namespace {

// The services layer finds the start event by name to learn that the main scene runs.
[[maybe_unused]] const bool typeRegistered = [] {
  engine::TypeRegistry::Instance()
      .Register("MiniGameSystem.Managers.MicroGameSystemManager")
      .Event("MicroGameStarted", MicroGameSystemManager::MicroGameStarted);
  return true;
}();

// Runs the callback the first time the event is raised, then leaves it.
void Once(engine::Event<>& event, const engine::Object* owner, std::function<void()> callback) {
  // The token exists only after Add returns, yet the handler needs it to remove itself. Both
  // therefore share one heap slot, which is filled as soon as the handler has been added.
  auto token = std::make_shared<engine::EventToken>();
  *token = event.Add(owner, [&event, token, callback = std::move(callback)] {
    event.Remove(*token);
    if (callback) callback();
  });
}

void Run(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

// One call of InstantiateMicroGame: what was asked and whom to tell.
struct MicroGameSystemManager::OpenRequest {
  // Travels with the load callback, so it outlives the call that made it. hasMiniGame records
  // whether a mini-game was given at all: an empty weak pointer alone could mean either that none
  // was passed or that it was destroyed during the load.
  MicroGameTypes type;
  engine::Weak<MiniGameManager> miniGame;
  bool hasMiniGame;
  MicroGameCallbacks callbacks;
  bool staysOpenDuringGame = false;
};

void MicroGameSystemManager::Initialize(const MicroGamesPrefabList& microGamesList) {
  _microGames = microGamesList.MicroGamePrefabs;
  // One -1 per entry of the level order, so five levels give five entries. An order that is
  // already filled is kept; just an empty one is replaced.
  const std::vector<int> none(GameConfig::LevelOrder().size(), -1);
  if (GameConfig::FrontMicroGameOrder().empty()) GameConfig::SetFrontMicroGameOrder(none);
  if (GameConfig::EndMicroGameOrder().empty()) GameConfig::SetEndMicroGameOrder(none);
}

// Takes this manager's two relays off the micro games that are still alive, so they don't call
// into a destroyed object. Entries whose micro game is gone are skipped.
void MicroGameSystemManager::OnDestroy() {
  for (const auto& open : _openMicroGames)
    if (MicroGameManager* manager = open.Get()) {
      manager->Started.Remove(this, &MicroGameSystemManager::OnMicroGameStarted);
      manager->Finished.Remove(this, &MicroGameSystemManager::OnMicroGameFinished);
    }
}

// ---- opening ----

void MicroGameSystemManager::OpenMicroGame(MiniGameManager* miniGameManager, MicroGameTypes type,
                                           MicroGameCallbacks callbacks) {
  InstantiateMicroGame(miniGameManager, type, std::move(callbacks));
}

void MicroGameSystemManager::InstantiateMicroGame(MiniGameManager* miniGameManager, MicroGameTypes type,
                                                  MicroGameCallbacks callbacks) {
  Open(std::make_shared<OpenRequest>(OpenRequest{type, engine::Weak<MiniGameManager>(miniGameManager),
                                                 miniGameManager != nullptr, std::move(callbacks)}));
}

void MicroGameSystemManager::Open(const std::shared_ptr<OpenRequest>& request) {
  const MicroGameTypes type = request->type;
  const auto index = static_cast<std::size_t>(type);
  // The type's numeric value is the index into the template list. With three templates, values 0
  // to 2 pass and 3 is refused; a negative value would become a huge index and fail the same test.
  if (index >= _microGames.size() || !_microGames[index].RuntimeKeyIsValid()) {
    engine::Debug::LogError("Address of micro game is not valid");
    Run(request->callbacks.failed);
    return;
  }
  _loadHandle = _microGames[index].LoadAssetAsync<engine::PrefabAsset>();
  // The load may complete after this manager is gone, so the callback holds it weakly and then
  // does nothing. The request is held strongly, because nobody else keeps it.
  engine::Weak<MicroGameSystemManager> self(this);
  // Runs inside this call when the template is loaded already.
  _loadHandle->OnCompleted([self, request](engine::AssetLoadHandle<engine::PrefabAsset>& load) {
    if (MicroGameSystemManager* host = self.Get()) host->OnTemplateLoaded(request, load);
  });
}

// Turns a loaded template into an open micro game. Each check that fails calls the failed callback
// and returns before anything joins the open list, so a caller hears either failed or the later
// steps.
void MicroGameSystemManager::OnTemplateLoaded(const std::shared_ptr<OpenRequest>& request,
                                              engine::AssetLoadHandle<engine::PrefabAsset>& load) {
  if (load.Status() != engine::AsyncOperationStatus::Succeeded || !load.Result()) {
    engine::Debug::LogError("Loading asset from reference was not succeded!");
    Run(request->callbacks.failed);
    return;
  }
  // A mini-game that was destroyed while the template loaded is not handed on as a live one.
  MiniGameManager* miniGame = request->miniGame.Get();
  if (request->hasMiniGame && !miniGame) {
    engine::Debug::LogWarningFormat("{}: its mini-game ended while the template loaded; it does not open",
                                    GameData::ToString(request->type));
    Run(request->callbacks.failed);
    return;
  }

  engine::GameObject& root = load.Result()->Instantiate(&transform(), true);
  MicroGameManager* manager = root.GetComponentInChildren<MicroGameManager>(true);
  if (!manager) {
    engine::Debug::LogErrorFormat("{}: the template '{}' has no MicroGameManager", GameData::ToString(request->type),
                                  load.Result()->name());
    // The instance already hangs under this manager, so it has to be destroyed before giving up,
    // or it would remain in the scene.
    world().Destroy(&root);
    Run(request->callbacks.failed);
    return;
  }

  manager->SetMicroGameType(request->type);
  // Open over the running level: whatever its template says, the level's clock must go on.
  if (request->staysOpenDuringGame) manager->_timeScale = 1.0f;
  // These relays go in before the caller's handlers, and handlers run in the order added. The
  // caller's started therefore runs after MicroGameStarted was raised, and its finished after the
  // micro game has left the open list.
  manager->Started.Add(this, &MicroGameSystemManager::OnMicroGameStarted);
  manager->Finished.Add(this, &MicroGameSystemManager::OnMicroGameFinished);
  if (request->callbacks.started)
    manager->Started.Add(this, [started = request->callbacks.started](MicroGameManager& m) { started(m); });
  if (request->callbacks.finished)
    manager->Finished.Add(this, [finished = request->callbacks.finished](MicroGameManager&, bool rewardedWatched) {
      finished(rewardedWatched);
    });

  // A manager that implements ISaltScripts is switched on through its own Enable; other 2D ones
  // just have their object activated. 3D micro games are not switched on here.
  auto* salt = dynamic_cast<UI::ISaltScripts*>(manager);
  if (manager->Is2DGame) {
    if (salt)
      salt->Enable();
    else
      manager->gameObject().SetActive(true);
  }

  // Added before ActivateMicroGame, which may raise the first of these events during its own call.
  // Empty callbacks are fine, since Once tests them when the event comes.
  Once(manager->BeforeActivatedFinished, this, request->callbacks.beforeActivation);
  Once(manager->AfterActivatedFinished, this, request->callbacks.afterActivation);
  Once(manager->BeforeDeactivatedFinished, this, request->callbacks.beforeDeactivation);
  Once(manager->AfterDeactivatedFinished, this, request->callbacks.afterDeactivation);

  engine::GameObject& microRoot = manager->RootObject();
  if (manager->Is2DGame)
    if (UI::UIManager* ui = GameManager::UIManager()) ui->Set2DMicroGameUnderOverlay(microRoot);
  microRoot.transform().SetAsLastSibling();

  // Listed before activation. A micro game that finished inside ActivateMicroGame would otherwise
  // be entered after OnMicroGameFinished had already tried to remove it.
  _openMicroGames.emplace_back(manager);
  manager->ActivateMicroGame(miniGame);
}

// Gathers what the conditions look at. Without a session or a mini-game, the matching fields keep
// their default values, so the call also works between mini-games.
MicroGameSystemManager::MicroGameOpenContext MicroGameSystemManager::ContextOf(const MiniGameManager* miniGame,
                                                                               bool restarted) {
  MicroGameOpenContext context;
  context.restarted = restarted;
  if (const LevelManager::SessionData* session = LevelManager::Session()) context.gameType = session->GameType();
  if (miniGame) {
    context.miniGameType = miniGame->GameType();
    context.miniGameHasRewardedObjects = miniGame->IsRewardedObjectsValid();
    context.rewardedObjectPrize = miniGame->ObjectPrizeForRewardedObjectPopupWithMoney;
  }
  return context;
}

// ---- conditions ----

const MicroGameOpenCondition* MicroGameSystemManager::ConditionOf(MicroGameTypes type) const {
  // The first entry for a type wins; later duplicates are ignored here. A null result is read
  // differently by the callers: the two opening checks take it as no, while ClosesAtDelayedFinish
  // takes it as yes.
  for (const MicroGameConditionWrapper& wrapper : _microGameConditions)
    if (wrapper.MicroGameTypes == type) return &wrapper.CanBeOpenedCondition();
  return nullptr;
}

// This check and the next one split on Is2D, so a given type can pass at most one of them. A type
// without a condition passes neither.
bool MicroGameSystemManager::CheckMicroGameShouldOpenOutsideOfMinigamesActivation(
    MicroGameTypes microType, const MicroGameOpenContext& context) const {
  const MicroGameOpenCondition* condition = ConditionOf(microType);
  return condition && !condition->Is2D() && condition->CheckMicrogameCanBeOpened(context);
}

bool MicroGameSystemManager::CheckMicroGameShouldOpenInsideOfMinigamesActivation(
    MicroGameTypes microType, const MicroGameOpenContext& context) const {
  const MicroGameOpenCondition* condition = ConditionOf(microType);
  return condition && condition->Is2D() && condition->CheckMicrogameCanBeOpened(context);
}

// Walks the entries themselves instead of ConditionOf, so the result follows the scene's order and
// a type listed twice can appear twice. 2D and 3D micro games both qualify.
std::vector<MicroGameTypes> MicroGameSystemManager::GetMicroGamesThatStaysOpenDuringGame(
    const MicroGameOpenContext& context) const {
  std::vector<MicroGameTypes> types;
  for (const MicroGameConditionWrapper& wrapper : _microGameConditions)
    if (wrapper.CanBeOpenedCondition().CheckMicrogameShouldBeOpenDuringGame(context))
      types.push_back(wrapper.MicroGameTypes);
  return types;
}

void MicroGameSystemManager::OpenStayingOpenMicroGames(MiniGameManager& miniGameManager, bool isRestarted) {
  // Builds the requests directly instead of going through InstantiateMicroGame, because only this
  // path sets staysOpenDuringGame, which makes OnTemplateLoaded force the time scale to 1.
  for (MicroGameTypes type : GetMicroGamesThatStaysOpenDuringGame(ContextOf(&miniGameManager, isRestarted)))
    Open(std::make_shared<OpenRequest>(
        OpenRequest{type, engine::Weak<MiniGameManager>(&miniGameManager), true, MicroGameCallbacks{}, true}));
}

// ---- closing ----

bool MicroGameSystemManager::ClosesAtDelayedFinish(MicroGameTypes type) const {
  const MicroGameOpenCondition* condition = ConditionOf(type);
  return !condition || condition->CloseOnMiniGameDelayedFinish();
}

std::vector<MicroGameManager*> MicroGameSystemManager::OpenMicroGames() const {
  std::vector<MicroGameManager*> open;
  for (const auto& weak : _openMicroGames)
    if (MicroGameManager* manager = weak.Get()) open.push_back(manager);
  return open;
}

// The exact complement of the delayed list below: each open micro game lands in one of the two,
// depending on ClosesAtDelayedFinish.
std::vector<MicroGameTypes> MicroGameSystemManager::GetMicroGamesClosedOnMiniGameFinish() const {
  std::vector<MicroGameTypes> types;
  for (MicroGameManager* manager : OpenMicroGames())
    if (!ClosesAtDelayedFinish(manager->MicroGameType())) types.push_back(manager->MicroGameType());
  return types;
}

std::vector<MicroGameTypes> MicroGameSystemManager::GetMicroGamesClosedOnMiniGameDelayedFinish() const {
  std::vector<MicroGameTypes> types;
  for (MicroGameManager* manager : OpenMicroGames())
    if (ClosesAtDelayedFinish(manager->MicroGameType())) types.push_back(manager->MicroGameType());
  return types;
}

// First closing pass. Say A closes at the finish and B at the delayed finish: A closes here, but B
// is still listed, so AllMicroGamesFinished stays silent. The second pass then forces B, the list
// empties and the event is raised.
void MicroGameSystemManager::CloseMicroGamesOnMiniGameFinish() {
  const std::vector<MicroGameTypes> types = GetMicroGamesClosedOnMiniGameFinish();
  // A snapshot: a micro game that finishes during the pass leaves the list at once.
  for (const engine::Weak<MicroGameManager>& weak : std::vector(_openMicroGames)) {
    MicroGameManager* manager = weak.Get();
    // One that is already closing is left alone, so its closing is not started a second time.
    if (!manager || manager->IsClosing()) continue;
    if (std::find(types.begin(), types.end(), manager->MicroGameType()) == types.end()) continue;
    manager->Finished.Add(this, &MicroGameSystemManager::CloseMicroGamesOnComplete);
    manager->HandleMicroGameClosing(false);
  }
}

void MicroGameSystemManager::CloseMicroGamesOnMiniGameDelayedFinish() {
  // With nothing open, no Finished event will come to trigger the signal, so it is raised right
  // away for those waiting on it.
  if (OpenMicroGames().empty()) {
    AllMicroGamesFinished.Raise();
    return;
  }
  // Micro games of the first pass that are still closing are not in this list and are not forced.
  // They keep the handler they got there, so the last one out still raises AllMicroGamesFinished.
  const std::vector<MicroGameTypes> types = GetMicroGamesClosedOnMiniGameDelayedFinish();
  for (const engine::Weak<MicroGameManager>& weak : std::vector(_openMicroGames)) {
    MicroGameManager* manager = weak.Get();
    if (!manager) continue;
    if (std::find(types.begin(), types.end(), manager->MicroGameType()) == types.end()) continue;
    if (!manager->IsClosing()) manager->Finished.Add(this, &MicroGameSystemManager::CloseMicroGamesOnComplete);
    manager->ForceMicroGameClosing(false);
  }
}

// Added after OnMicroGameFinished and so run after it: the finished micro game is already off the
// list when emptiness is tested.
void MicroGameSystemManager::CloseMicroGamesOnComplete(MicroGameManager& manager, bool /*rewardedWatched*/) {
  manager.Finished.Remove(this, &MicroGameSystemManager::CloseMicroGamesOnComplete);
  if (OpenMicroGames().empty()) AllMicroGamesFinished.Raise();
}

// ---- relays ----

void MicroGameSystemManager::OnMicroGameStarted(MicroGameManager& manager) {
  manager.Started.Remove(this, &MicroGameSystemManager::OnMicroGameStarted);
  MicroGameStarted.Raise(manager);
}

void MicroGameSystemManager::OnMicroGameFinished(MicroGameManager& manager, bool rewardedWatched) {
  manager.Finished.Remove(this, &MicroGameSystemManager::OnMicroGameFinished);
  // Removed before MicroGameFinished is raised, so listeners that ask for the open micro games no
  // longer see this one. Entries whose object is already gone are dropped in the same sweep.
  std::erase_if(_openMicroGames, [&manager](const engine::Weak<MicroGameManager>& open) {
    return !open.Get() || open.Get() == &manager;
  });
  MicroGameFinished.Raise(rewardedWatched);
  world().Destroy(&manager.RootObject());
}

}  // namespace MiniGameSystem::Managers
