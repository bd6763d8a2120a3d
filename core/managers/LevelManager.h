#pragma once
// Owns the sequence of levels: builds the play list once, loads each level's
// mini-game template by address, keeps the session record of the level and
// relays the start, end, restarts and money of the level as static events.
#include <memory>
#include <optional>
#include <vector>

#include "core/config/FeedbackType.h"
#include "core/config/LevelIDs.h"
#include "core/managers/LevelData.h"
#include "core/managers/MiniGameFinishArray.h"
#include "core/managers/MiniGamesPrefabList.h"
#include "platform/assets/AssetLoadHandle.h"
#include "platform/assets/PrefabAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"

namespace MiniGameSystem {
class MiniGameManager;
}

namespace MiniGameSystem::Managers {

class GameDataManager;

class LevelManager : public engine::Component {
  struct StaticState {
    engine::Event<bool> LevelDataLoaded;
    engine::Event<> LevelSessionStarted;
    engine::Event<const MiniGameFinishArray&> LevelSessionCompleted;
    engine::Event<> LevelRestarted;
    engine::Event<int, const GameData::FeedbackTypes&> Scored;
    engine::Event<int, const GameData::FeedbackTypes&> SecondaryScored;
    engine::Event<int, const GameData::FeedbackTypes&> NonMiniGameRelatedScoreUpdated;
    engine::Event<int, const GameData::FeedbackTypes&> NonMiniGameRelatedSecondaryScoreUpdated;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  class SessionData;
  class PrivateSessionData;

  // Attribution tokens of the milestones, by the next level index.
  static constexpr std::string_view Milestone20Token = "k2p9wd";
  static constexpr std::string_view Milestone30Token = "m8t4zr";
  static constexpr std::string_view Milestone40Token = "v5hc7n";
  static constexpr std::string_view Milestone60Token = "q9xe3g";
  static constexpr std::string_view NoMiniGameEvent = "ZB_MGS_NoMinigame_Exception";
  static constexpr std::string_view MiniGamePlayedKeyPrefix = "MiniGamePlayed_";

  // ---- static events; handlers run in the order added ----
  static inline engine::Event<bool>& LevelDataLoaded = statics->LevelDataLoaded;  // restarted
  static inline engine::Event<>& LevelSessionStarted = statics->LevelSessionStarted;
  static inline engine::Event<const MiniGameFinishArray&>& LevelSessionCompleted = statics->LevelSessionCompleted;
  static inline engine::Event<>& LevelRestarted = statics->LevelRestarted;
  static inline engine::Event<int, const GameData::FeedbackTypes&>& Scored = statics->Scored;
  static inline engine::Event<int, const GameData::FeedbackTypes&>& SecondaryScored = statics->SecondaryScored;
  static inline engine::Event<int, const GameData::FeedbackTypes&>& NonMiniGameRelatedScoreUpdated =
      statics->NonMiniGameRelatedScoreUpdated;
  static inline engine::Event<int, const GameData::FeedbackTypes&>& NonMiniGameRelatedSecondaryScoreUpdated =
      statics->NonMiniGameRelatedSecondaryScoreUpdated;

  // The read-only view of the current level; none before Initialize (and none at all
  // when the play list is empty). Its values are valid once a level has loaded.
  static SessionData* Session();
  // A level has loaded, so the session's values are valid.
  static bool HasSession();

  LevelManager();
  ~LevelManager() override;

  // Called once by the game manager; a null order means GameConfig's level order.
  void Initialize(const std::vector<LevelData>& levelList,
                  std::shared_ptr<const MiniGamesPrefabList> miniGamesPrefabList,
                  const std::optional<std::vector<GameData::LevelIDs>>& order);
  // Loads the level at levelIndex modulo the play-list length.
  void LoadLevel(int levelIndex, bool restarted);
  // Called by the level-complete popup once it has closed.
  void LoadNextLevel();

  // ---- the callable mode (MGSBridge); both do nothing outside it ----
  // Plays the record of that kind and variant.
  void LoadLevelForCallableMGS(GameData::MiniGameTypes type, int levelIndex, bool restarted);
  void RestartLevelForCallableMGS(GameData::MiniGameTypes type, int levelIndex);

  const std::vector<LevelData>& Levels() const { return _levels; }

  // Connects the saved data's handlers to the level flow, in the start-up order.
  static void ConnectGameDataManager(GameDataManager& gameDataManager);

 private:
  enum class LoadStart { Started, Skipped };

  LoadStart StartLevelLoad(int levelIndex, bool restarted);
  void SkipUnplayableLevel(int levelIndex);
  void EndLoadChain() { _unplayableInARow = 0; }
  engine::Routine WaitForLoadedLevel(std::shared_ptr<engine::AssetLoadHandle<engine::PrefabAsset>> handle,
                                     LevelData level, int levelIndex, bool restarted);
  static void SendNoMiniGameEvent(int levelIndex, GameData::LevelIDs levelId);
  static void SendMilestone(int nextLevelIndex);
  void OnCallableTemplateLoaded(engine::AssetLoadHandle<engine::PrefabAsset>& handle, LevelData level, int levelIndex,
                                bool restarted);
  void AbortCallableLoad(GameData::MiniGameTypes type, int levelIndex, const char* reason);
  void StartLoadedLevel(const LevelData& level, int levelIndex, MiniGameManager& miniGameTemplate, bool restarted);

  void OnLevelSessionCompleted(const MiniGameFinishArray& parameters);
  void OnRestartLevelClicked();
  void OnMiniGameRestartedWithoutOwnRestartOption();
  void OnMiniGameRestartedWithHasOwnRestartOption();
  void OnMiniGameStartedCallback(GameData::MiniGameTypes type);
  void OnMiniGameFinishedCallback(GameData::MiniGameTypes type, const MiniGameFinishArray& parameters);
  void OnMiniGameScored(int amount, const GameData::FeedbackTypes& feedback);
  void OnMiniGameSecondaryScored(int amount, const GameData::FeedbackTypes& feedback);
  void OnRealScoreUpdated(int amount, const GameData::FeedbackTypes& feedback);
  void OnRealSecondaryScoreUpdated(int amount, const GameData::FeedbackTypes& feedback);
  void RemoveMiniGameCallbacks();
  void ReloadCurrentLevel();

  std::vector<LevelData> _levels;
  std::shared_ptr<const MiniGamesPrefabList> _miniGamePrefabs;
  LevelData _currentLevelData;
  std::unique_ptr<PrivateSessionData> _currentSession;
  std::shared_ptr<engine::AssetLoadHandle<engine::PrefabAsset>> _loadHandle;
  // A level whose template is unusable hands on to the next index. Those hand-overs
  // run as a loop inside the outermost LoadLevel (never deeper on the stack), and one
  // full pass over the play list without a playable level ends them.
  bool _inLoadLevel = false;
  struct QueuedLoad {
    int levelIndex;
    bool restarted;
  };
  std::optional<QueuedLoad> _queuedLoad;
  int _unplayableInARow = 0;
};

}  // namespace MiniGameSystem::Managers
