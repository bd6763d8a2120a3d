#pragma once
// The level-up screen: on the first opening the gender choice; on every later
// one the won level's experience, the degree, the two bars, the doctor of the
// degree, more experience for a rewarded ad, and the reveal of a new degree. It
// closes itself by raising OnFinish once its closing animation has ended.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "platform/ui/Button.h"
#include "screens/micro_games/level_up/Character.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

class AnalyticsEventSender;
class FirstSettingsMenuController;
class LevelUpSystemDataController;
class UiController;

class Controller : public engine::Component {
  struct StaticState {
    engine::Weak<Controller> _instance;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr const char* FinishedKey = "LevelUpSystemFinished";

  // The controller of the open screen.
  static Controller* Instance() { return statics->_instance.Get(); }

  engine::Weak<LevelUpSystemDataController> _dataController;
  engine::Weak<UiController> _uiController;
  engine::Weak<FirstSettingsMenuController> _firstSettingsMenuController;
  engine::Weak<AnalyticsEventSender> _analyticsEventSender;
  engine::Weak<engine::Button> _noThanksButton;
  engine::Weak<engine::Button> _rewardedButton;
  engine::Weak<engine::Button> _claimButton;
  // One per degree, in degree order: the revealed doctor and the veiled one.
  std::vector<engine::Weak<Character>> _characters;
  std::vector<engine::Weak<Character>> _hiddenCharacters;

  engine::Event<> OnFinish;

  Controller() : Component(NoUpdates{}) {}

  void OnOpen();
  void OnFirstOpen();
  void GenderSelectMan(bool man);
  bool IsGenderSelectedMan() const;
  void OnSettingsApplied();
  void OnRewardedButtonClickFromMicroGameManager();
  void OnRewardedWatched();
  void OnNoThanksClicked();
  void OnClaimClicked();
  void OnCharacterAnimTransformStartFinished();
  void OnEndAnimsFinished();
  void CheckAllCharactersUnlocked() const;

  // The degree, clamped to the characters there are.
  int CharacterIndex() const;
  int CurrentLevel() const { return _currentLevel; }
  int CharacterIndexForModifiedTransformAnim() const { return _characterIndexForModifiedTransformAnim; }

  void OnDestroy() override;

 private:
  engine::Routine OpeningSequence();
  void ShowClaim(float delay);
  void HideDecisionButtons();
  // Real-time delayed call owned by this screen.
  void After(float seconds, std::function<void()> action);
  static Character* At(const std::vector<engine::Weak<Character>>& list, int index);

  int _currentLevel = 0;
  int _characterIndexForModifiedTransformAnim = 0;
  bool _finished = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
