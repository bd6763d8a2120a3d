#pragma once
// The manager that opens and closes micro games, under the game manager: it loads
// a micro game's template by address, instantiates and wires it to the caller's
// callbacks, keeps the list of open micro games, answers whether a micro game
// opens before, during or after a mini-game, and closes the open ones when the
// mini-game finishes.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/config/MicroGameTypes.h"
#include "core/managers/MicroGamesPrefabList.h"
#include "core/microgame/MicroGameOpenCondition.h"
#include "platform/assets/AssetLoadHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/PrefabAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"

namespace MiniGameSystem {
class MiniGameManager;
}

namespace MiniGameSystem::GameMechBehaviours::MicroGames {
class MicroGameManager;
}

namespace MiniGameSystem::Managers {

// What a caller hears of one micro game it opens; every member may be empty.
struct MicroGameCallbacks {
  // Each runs at most once, at its own step of the activation or deactivation.
  std::function<void()> beforeActivation;
  std::function<void()> afterActivation;
  std::function<void()> beforeDeactivation;
  std::function<void()> afterDeactivation;
  // After MicroGameStarted has been raised for it.
  std::function<void(GameMechBehaviours::MicroGames::MicroGameManager&)> started;
  // After it left the open list (MicroGameFinished has been raised for it).
  std::function<void(bool rewardedWatched)> finished;
  // It could not open (no valid address, failed load, no MicroGameManager); nothing else follows.
  std::function<void()> failed;
};

class MicroGameSystemManager : public engine::Component {
 public:
  using MicroGameManager = GameMechBehaviours::MicroGames::MicroGameManager;
  using MicroGameOpenContext = GameMechBehaviours::MicroGames::MicroGameOpenContext;
  using MicroGameConditionWrapper = GameMechBehaviours::MicroGames::MicroGameConditionWrapper;

 private:
  struct StaticState {
    engine::Event<MicroGameManager&> MicroGameStarted;
    engine::Event<bool> MicroGameFinished;
    engine::Event<> AllMicroGamesFinished;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // ---- static events ----
  // A micro game finished its activation.
  static inline engine::Event<MicroGameManager&>& MicroGameStarted = statics->MicroGameStarted;
  // A micro game finished its deactivation and left the open list.
  static inline engine::Event<bool>& MicroGameFinished = statics->MicroGameFinished;  // rewardedWatched
  // The closing started by the mini-game's finish left no micro game open.
  static inline engine::Event<>& AllMicroGamesFinished = statics->AllMicroGamesFinished;

  // ---- set with the scene ----
  // The micro games that may open at all, and the order the staying-open ones open in.
  std::vector<MicroGameConditionWrapper> _microGameConditions;

  MicroGameSystemManager() : Component(NoUpdates{}) {}

  // Called once by the game manager when the micro-game template list has loaded.
  void Initialize(const MicroGamesPrefabList& microGamesList);

  // Opens the micro game without asking a condition. It is instantiated and
  // activated inside this call when its template has loaded already.
  void OpenMicroGame(MiniGameManager* miniGameManager, GameData::MicroGameTypes type,
                     MicroGameCallbacks callbacks = {});
  void InstantiateMicroGame(MiniGameManager* miniGameManager, GameData::MicroGameTypes type,
                            MicroGameCallbacks callbacks = {});

  // The current level's values for the conditions.
  static MicroGameOpenContext ContextOf(const MiniGameManager* miniGame, bool restarted);

  // Before the mini-game starts or after it ended: only 3D micro games.
  bool CheckMicroGameShouldOpenOutsideOfMinigamesActivation(GameData::MicroGameTypes microType,
                                                            const MicroGameOpenContext& context) const;
  // After the mini-game's before-activation hook: only 2D micro games.
  bool CheckMicroGameShouldOpenInsideOfMinigamesActivation(GameData::MicroGameTypes microType,
                                                           const MicroGameOpenContext& context) const;
  std::vector<GameData::MicroGameTypes> GetMicroGamesThatStaysOpenDuringGame(const MicroGameOpenContext& context) const;
  void OpenStayingOpenMicroGames(MiniGameManager& miniGameManager, bool isRestarted);

  // The two closing passes of a mini-game's end.
  void CloseMicroGamesOnMiniGameFinish();
  void CloseMicroGamesOnMiniGameDelayedFinish();
  std::vector<GameData::MicroGameTypes> GetMicroGamesClosedOnMiniGameFinish() const;
  std::vector<GameData::MicroGameTypes> GetMicroGamesClosedOnMiniGameDelayedFinish() const;

  // In the order their loads completed.
  std::vector<MicroGameManager*> OpenMicroGames() const;
  const std::vector<engine::AssetReference>& MicroGameAssetReferences() const { return _microGames; }

  void OnDestroy() override;

 private:
  struct OpenRequest;

  void Open(const std::shared_ptr<OpenRequest>& request);
  const GameMechBehaviours::MicroGames::MicroGameOpenCondition* ConditionOf(GameData::MicroGameTypes type) const;
  // Closed at the delayed finish: by its condition, and always when it has none,
  // so nothing outlives the mini-game.
  bool ClosesAtDelayedFinish(GameData::MicroGameTypes type) const;
  void OnTemplateLoaded(const std::shared_ptr<OpenRequest>& request,
                        engine::AssetLoadHandle<engine::PrefabAsset>& load);
  void OnMicroGameStarted(MicroGameManager& manager);
  void OnMicroGameFinished(MicroGameManager& manager, bool rewardedWatched);
  void CloseMicroGamesOnComplete(MicroGameManager& manager, bool rewardedWatched);

  std::vector<engine::Weak<MicroGameManager>> _openMicroGames;
  std::vector<engine::AssetReference> _microGames;
  std::shared_ptr<engine::AssetLoadHandle<engine::PrefabAsset>> _loadHandle;
};

}  // namespace MiniGameSystem::Managers
