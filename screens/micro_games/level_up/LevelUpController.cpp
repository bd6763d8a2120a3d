/*
 * Sequences the screen through a coroutine, delayed calls and button or animation callbacks, which
 * share the starting degree and the index of the doctor being revealed. OnOpen branches on the
 * saved settings flag; the opening coroutine raises experience, compares the degree before and
 * after, and starts a reveal if it grew. The veiled doctor's animation event later arrives at
 * OnCharacterAnimTransformStartFinished, which swaps in the revealed doctor at the remembered
 * index. Claim and no-thanks hand over to the UI controller's animations, and OnEndAnimsFinished
 * raises OnFinish for the host.
 */
#include "screens/micro_games/level_up/LevelUpController.h"

#include <algorithm>
#include <utility>

#include "core/managers/GameManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/tween/Tween.h"
#include "screens/micro_games/level_up/FirstSettingsMenuController.h"
#include "screens/micro_games/level_up/LevelUpAnalyticsEventSender.h"
#include "screens/micro_games/level_up/LevelUpSystemDataController.h"
#include "screens/micro_games/level_up/LevelUpUiController.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

namespace {

// With no host this is false, so the opening adds no experience.
bool LastLevelWon() {
  const Managers::MiniGameSystemManager* host = Managers::GameManager::MiniGameSystemManager();
  return host && host->LastLevelSuccessCondition();
}
}  // namespace

Character* Controller::At(const std::vector<engine::Weak<Character>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].Get();
}

// With three characters, degree 5 gives index 2. An empty list gives 0, which At then turns into
// null.
int Controller::CharacterIndex() const {
  const int last = std::max(0, static_cast<int>(_characters.size()) - 1);
  return std::clamp(_dataController ? _dataController->Level_Get() : 0, 0, last);
}

void Controller::After(float seconds, std::function<void()> action) {
  // Actions capture a raw this, so the weak handle is tested first and a call that comes due after
  // the screen is gone does nothing.
  engine::Weak<Controller> self(this);
  engine::Tween::DelayedCall(gameObject(), seconds, [self, action = std::move(action)] {
    if (self) action();
  }).SetIgnoreTimeScale();
}

void Controller::OnOpen() {
  // Set before anything else, because the doctors and the gender menu reach this controller
  // through Instance.
  statics->_instance = this;
  if (!_dataController) {
    engine::Debug::LogError("LevelUpSystem: the screen has no data controller; it closes at once");
    After(0.0f, [this] { OnEndAnimsFinished(); });
    return;
  }
  if (_dataController->IsSettingsApplied())
    StartCoroutine(OpeningSequence());
  else
    OnFirstOpen();
}

void Controller::OnFirstOpen() {
  if (_analyticsEventSender) _analyticsEventSender->GenderSelectScreenStarted();
  if (_uiController) _uiController->Anim_FirstSettings_Open();
  if (_firstSettingsMenuController) _firstSettingsMenuController->Open();
}

void Controller::GenderSelectMan(bool man) {
  if (_dataController)
    _dataController->Gender_Set(man ? LevelUpSystemDataController::Man : LevelUpSystemDataController::Woman);
}

bool Controller::IsGenderSelectedMan() const {
  return !_dataController || _dataController->Gender_Get() != LevelUpSystemDataController::Woman;
}

void Controller::OnSettingsApplied() {
  if (_dataController) _dataController->SettingsApplied_Set(true);
  if (_uiController) _uiController->Anim_FirstSettings_Close();
  if (_analyticsEventSender)
    _analyticsEventSender->UI_Button_GenderSelect_Done(IsGenderSelectedMan() ? "Male" : "Female");
  // There is no claim step on this path, so the finish is timed: one second covers the half-second
  // in which the two doctors shrink away.
  After(1.0f, [this] { OnEndAnimsFinished(); });
}

engine::Routine Controller::OpeningSequence() {
  LevelUpSystemDataController& data = *_dataController;
  UiController* ui = _uiController.Get();
  if (_analyticsEventSender) _analyticsEventSender->LevelCompleteScreenStarted();
  // The degree before the raise, kept for the comparison below. At 1000 per degree, 900 experience
  // plus 200 moves it from 0 to 1 and counts as a degree gained; 300 plus 200 stays at 0.
  _currentLevel = data.Level_Get();
  if (LastLevelWon()) data.Xp_Raise(data.LevelUpXp());
  const int degree = data.Level_Get();
  if (ui) {
    ui->LevelText_Set(degree);
    // The data controller gives a fraction and the label wants percent: 200 of 1000 is 0.2, shown
    // as 20.
    ui->PercentText_Set(data.LevelCompletePercent() * 100.0f);
  }
  co_await engine::WaitRealSeconds{1.0f};

  if (ui) ui->QuestionMark_Activate();
  const int index = CharacterIndex();
  // The animation event that ends the transformation carries no index, so the one in use is
  // remembered here.
  _characterIndexForModifiedTransformAnim = index;
  Character* hidden = At(_hiddenCharacters, index);
  if (hidden) hidden->Activate();
  const bool degreeUp = _currentLevel < degree;
  if (degreeUp) {
    if (_analyticsEventSender) _analyticsEventSender->GD_DoctorDegree_Increased(degree);
    co_await engine::WaitRealSeconds{1.0f};
    // Looked up again after the wait, since the weak entry may have emptied in the meantime.
    if (Character* veiled = At(_hiddenCharacters, index)) veiled->Anim_Transform_Start();
    After(0.7f, [this] {
      if (_uiController) _uiController->QuestionMark_DeActivate();
    });
    ShowClaim(2.0f);
    CheckAllCharactersUnlocked();
  } else {
    if (hidden) hidden->Anim_Idle();
    if (ui) ui->ActivateButton_Rewarded();
  }
  const float percent = data.GetCurrentLevelPercent();
  co_await engine::WaitRealSeconds{1.0f};

  if (ui) ui->Anim_Open();
  co_await engine::WaitRealSeconds{0.5f};
  // At 1100 experience with 1000 per degree, this bar fills to 0.1. The raised bar then jumps to
  // 0.1 and grows to 0.3, previewing what a rewarded ad worth 200 would add.
  if (ui) ui->BarCurrent_Set(percent, 1.0f);
  co_await engine::WaitRealSeconds{1.0f};
  if (ui) {
    ui->BarRaised_Set(percent, 0.0f);
    ui->BarRaised_Set(percent + data.RewardedPercent(), 0.75f);
  }
  if (!degreeUp)
    if (Character* character = At(_characters, CharacterIndex())) character->Anim_Happy();
  co_await engine::WaitRealSeconds{0.1f};
  // The choice comes last, after about 3.6 seconds of waits, or 4.6 when a degree was gained.
  for (const auto* button : {&_noThanksButton, &_rewardedButton})
    if (engine::Button* b = button->Get()) b->gameObject().SetActive(true);
}

void Controller::ShowClaim(float delay) {
  // The click listener is attached together with showing the button, and OnClaimClicked takes it
  // off again.
  After(delay, [this] {
    if (_uiController) _uiController->ActivateButton_Claim();
    if (engine::Button* claim = _claimButton.Get()) {
      claim->gameObject().SetActive(true);
      claim->onClick.AddListener(this, &Controller::OnClaimClicked);
    }
  });
}

void Controller::HideDecisionButtons() {
  for (const auto* button : {&_noThanksButton, &_rewardedButton})
    if (engine::Button* b = button->Get()) b->gameObject().SetActive(false);
}

void Controller::OnRewardedButtonClickFromMicroGameManager() {
  if (_analyticsEventSender) _analyticsEventSender->UI_Button_Claim_Rew();
}

void Controller::OnRewardedWatched() {
  HideDecisionButtons();
  LevelUpSystemDataController& data = *_dataController;
  // Measured afresh, because the opening may already have raised the degree and only the ad's own
  // gain should count here.
  _currentLevel = data.Level_Get();
  data.Xp_Raise(data.RewardedXp());
  const int degree = data.Level_Get();
  UiController* ui = _uiController.Get();
  if (_currentLevel >= degree) {
    // Nothing to reveal, but the screen must still have a way to close.
    if (ui) ui->BarCurrent_Set(data.GetCurrentLevelPercent(), 0.5f);
    ShowClaim(0.5f);
    return;
  }
  if (_analyticsEventSender) _analyticsEventSender->GD_DoctorDegree_Increased(degree);
  if (ui) {
    // The bar runs to its end to show the degree completed, not to the share of the next one: 900
    // plus 200 fills it to 1, although the new share is 0.1.
    ui->BarCurrent_Set(1.0f, 0.5f);
    ui->QuestionMark_DeActivate();
    ui->DeActivateButton_Rewarded();
  }
  ShowClaim(0.5f);
  // Reveal the new degree's doctor, not the one the screen opened with.
  const int index = CharacterIndex();
  // Opening at 900 experience veils doctor 0; an ad that lifts it to 1100 needs doctor 1, so the
  // veils are exchanged. Past the last doctor the clamped index stays the same and the veil
  // already shown is reused.
  if (index != _characterIndexForModifiedTransformAnim) {
    if (Character* before = At(_hiddenCharacters, _characterIndexForModifiedTransformAnim)) before->DeActivate();
    _characterIndexForModifiedTransformAnim = index;
    if (Character* veiled = At(_hiddenCharacters, index)) veiled->Activate();
  }
  if (Character* veiled = At(_hiddenCharacters, _characterIndexForModifiedTransformAnim))
    veiled->Anim_Transform_Start();
  // Has to follow the index update above, as it tests the remembered index.
  CheckAllCharactersUnlocked();
}

void Controller::OnNoThanksClicked() {
  if (_analyticsEventSender) _analyticsEventSender->UI_Button_Claim_NoThanks();
  HideDecisionButtons();
  if (_uiController) {
    _uiController->DeActivateButton_Rewarded();
    _uiController->Anim_ClickNoThanks();
  }
}

void Controller::OnClaimClicked() {
  if (engine::Button* claim = _claimButton.Get()) {
    // Clears every listener on the button, including any that other code attached.
    claim->onClick.RemoveAllListeners();
    claim->gameObject().SetActive(false);
  }
  if (_uiController) _uiController->Anim_ClickClaim();
}

void Controller::OnCharacterAnimTransformStartFinished() {
  // Uses the remembered index rather than the current degree, so the doctor revealed matches the
  // veil that was animated.
  const int index = _characterIndexForModifiedTransformAnim;
  if (Character* veiled = At(_hiddenCharacters, index)) veiled->DeActivate();
  if (Character* revealed = At(_characters, index)) {
    revealed->Activate();
    revealed->Anim_Transform_End();
  }
}

void Controller::OnEndAnimsFinished() {
  // The flag is not reset, so a controller raises OnFinish once at most, even if several
  // animations or delayed calls report an end.
  if (_finished) return;
  _finished = true;
  OnFinish.Raise();
}

void Controller::CheckAllCharactersUnlocked() const {
  // With three veiled doctors the finished flag is saved once index 2 is being revealed; indices 0
  // and 1 return here.
  if (_characterIndexForModifiedTransformAnim < static_cast<int>(_hiddenCharacters.size()) - 1) return;
  engine::Preferences::SetInt(FinishedKey, 1);
  engine::Preferences::Save();
}

void Controller::OnDestroy() {
  // Another screen may have registered since, and its entry must stay.
  if (statics->_instance.Get() == this) statics->_instance = {};
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
