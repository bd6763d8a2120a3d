#pragma once
// The base of every mini-game: the one component on the root of a mini-game
// template. The subclass supplies a camera, a canvas, four flags and four hooks;
// the base runs the activation and closing steps the host calls, and carries the
// mini-game's reports (stages, money, keys, second chance, restart, finish) to
// the host through its instance events.
#include <optional>
#include <string>
#include <vector>

#include "core/config/FeedbackType.h"
#include "core/config/MiniGameTypes.h"
#include "core/gamedata/AttributeLevels.h"
#include "core/minigame/LightAndShadowOverrides.h"
#include "core/utilities/TweenWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "services/ads/AdResult.h"
#include "services/analytics/AnalyticsParameters.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace MiniGameSystem {

// Scene objects of the rewarded objects a mini-game shows.
struct HideableSceneObjectList {
  std::vector<engine::Weak<engine::GameObject>> Object;
};

// Sprite ids of the rewarded objects a mini-game shows.
struct HideableSpriteList {
  std::vector<std::string> Object;
};

// What a mini-game may hand to FinishMiniGame for the level-complete analytics;
// none for no parameters.
using FinishParameters = std::optional<Zembrio::Orvelle::AnalyticsParameters>;

class MiniGameManager : public engine::Component, public LightAndShadowOverrides {
 public:
  // Delay of the finish after a second-chance decision.
  static constexpr float SecondChanceFinishDelay = 0.01f;
  // A won level closes this much before the end of the positive score feedback.
  static constexpr float FeedbackOverlap = 0.5f;

  ~MiniGameManager() override = 0;

  // ---- set with the template ----
  std::string Notes = "A sky box left empty keeps the scene's own sky box.";
  bool _hasRewardedObjects = false;
  int ObjectPrizeForRewardedObjectPopupWithMoney = 0;
  bool RewardedObjectsShowIs2D = false;
  bool RewardedObjectsShowIs3D = false;
  HideableSpriteList RewardedObjectSpritesHideable;
  HideableSceneObjectList RewardedSceneObjectsHideable;
  GameData::MiniGameTypes _gameType = GameData::MiniGameTypes::BugTherapy;
  int _endGameScore = 0;
  GameData::FeedbackTypes _gainScoreFeedbackTypes;
  GameData::FeedbackTypes _endgameGainScoreFeedbackTypes{GameData::FeedbackType::ImageParticleFeedback};

  // ---- instance events; the host adds its handlers when it creates the instance ----
  engine::Event<bool> BeforeActivatedFinished;  // isRestarted
  engine::Event<> AfterActivatedFinished;
  engine::Event<bool> ClosingMiniGameSequenceStarted;  // isSuccessful
  engine::Event<> DelayedClosingMiniGameSequenceStarted;
  engine::Event<bool, const FinishParameters&> ClosingMiniGameSequenceFinished;  // isSuccessful, parameters
  engine::Event<bool> BeforeDeactivateFinished;                                  // isRestarted
  engine::Event<bool> AfterDeactivateFinished;                                   // isFinishedSuccessfully
  engine::Event<> RestartedInternally;
  engine::Event<> RewardedPopupOpening;
  engine::Event<int, const GameData::FeedbackTypes&> Scored;
  engine::Event<int, const GameData::FeedbackTypes&> SecondaryScored;
  engine::Event<engine::Vector3, engine::Quaternion> InGameKeyCollected;  // screen position, world rotation

  // ---- read-only properties ----
  GameData::MiniGameTypes GameType() const { return _gameType; }
  int EndGameScore() const { return _endGameScore; }
  const GameData::FeedbackTypes& GainScoreFeedbackTypes() const { return _gainScoreFeedbackTypes; }
  const GameData::FeedbackTypes& EndgameGainScoreFeedbackTypes() const { return _endgameGainScoreFeedbackTypes; }
  const std::vector<std::string>& RewardedObjectSprites() const { return RewardedObjectSpritesHideable.Object; }
  const std::vector<engine::Weak<engine::GameObject>>& RewardedSceneObjects() const {
    return RewardedSceneObjectsHideable.Object;
  }
  const UI::Popups::AttributeLevels& AttributeLevels() const { return _attributeLevels; }
  // Run state, for the host and for tests.
  bool IsFinished() const { return _isFinished; }
  bool IsFinishedSuccessfully() const { return _isFinishedSuccessfully; }
  bool IsRestarted() const { return _isRestarted; }
  int StageIndex() const { return _stageIndex; }
  const Utilities::TweenWrapper& DelayedFinishTween() const { return _delayedFinishTween; }

  // ---- what the subclass supplies ----
  // Renders the mini-game: snapshot source, screen position of keys.
  virtual engine::Camera* MiniGameCamera() = 0;
  // The mini-game's own interface canvas; may be none.
  virtual engine::Canvas* MiniGameCanvas() = 0;
  // Can fail and offers the second chance; the host wires the second-chance handlers only then.
  virtual bool HasFailScreen() = 0;
  // The game panel hides its restart button while this mini-game runs.
  virtual bool HideRestartButton() = 0;
  // Places and collects chest-room keys itself.
  virtual bool HasOwnKeyCollectionImplementation() = 0;
  // A restart is handled inside the running instance; otherwise the level is reloaded.
  virtual bool HasOwnRestartSystem() = 0;

  // ---- virtual operations ----
  virtual void HandleRewardedObject() {}
  // Refreshes the customizable characters under the mini-game, inactive ones included.
  virtual void HandleCustomizableCharacter();
  // Opens the second-chance popup of the configured mode; ignored once finished.
  virtual void OpenRewardedPopup();
  virtual void OpenRewardedPopup(int parameter);
  // Result of a rewarded ad; only this mini-game kind's placement counts.
  virtual void OnRewardedAdWatched(const std::string& unitid, const std::string& from,
                                   Zembrio::Orvelle::AdResult result);
  virtual void OnNoThanksPressed();
  virtual void OnRewardedPressed();
  // An empty list means the default feedback list.
  virtual void GainScore(int scoreAmount, const GameData::FeedbackTypes& feedbackTypes);
  virtual void GainSecondaryScore(int scoreAmount);
  // Pays the end-game score once per instance.
  virtual void GainGameEndScore();

  // ---- called by the host ----
  void BeforeActivationMiniGame(int miniGameLevelIndex, bool restarted);
  void AfterActivationMiniGame();
  void VanishMinigame();
  void BeforeDeactivateMiniGame();
  void AfterDeactivateMinigame();

  // ---- called by the subclass ----
  // Once per run (until RestartMiniGame); the closing sequence starts after the
  // delay, on unscaled time.
  void FinishMiniGame(bool isSuccessful, float endWitDelay, const FinishParameters& parameters = std::nullopt);
  void RestartMiniGame();
  void CollectKey(const engine::Transform& keyTransform);

  // ---- read by micro games ----
  // Something is left to win, and the rewarded objects can be shown.
  bool IsRewardedObjectsValid() const;

  void OnDestroy() override;

 protected:
  MiniGameManager() = default;

  // Set up the run for the level's variant index; the instance is still inactive.
  virtual void OnJustBeforeMiniGameActivated(int minigameLevelIndex) = 0;
  // Start play; the instance is active.
  virtual void OnJustAfterMiniGameActivated() = 0;
  // The closing sequence reached deactivation; the instance is still active.
  virtual void OnJustBeforeMiniGameDeActivated() = 0;
  // The instance has just been made inactive.
  virtual void OnJustAfterMiniGameDeActivated() = 0;

  // Sends "GD_StageComplete" for the stage just played; nothing before the game manager is initialised.
  void StageCompleted(bool isSuccess);
  void SendMiniGameCustomEvent(const std::string& name, Zembrio::Orvelle::AnalyticsParameters parameter);

 private:
  void SendInMiniGameAnalyticEvent(const std::string& name, Zembrio::Orvelle::AnalyticsParameters parameter);
  void OnDelayedFinish();
  // Closes the second-chance popup, then runs the decision.
  void CloseSecondChancePopup(bool restart, bool finishSuccessfully);
  std::string Placement() const;

  bool _isRestarted = false;
  bool _isFinished = false;
  bool _isFinishedSuccessfully = false;
  FinishParameters _finishParameters;
  Utilities::TweenWrapper _delayedFinishTween;
  bool _gameEndScoreGained = false;
  int _stageIndex = 0;
  float _lastStageCompletedTime = 0.0f;
  UI::Popups::AttributeLevels _attributeLevels{0, 0, 0, 0, 0, 0};
  bool _selectedObjectHandlerAdded = false;
};

}  // namespace MiniGameSystem
