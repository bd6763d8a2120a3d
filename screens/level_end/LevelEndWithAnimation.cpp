/*
 * Plays the training day as a chain of events. Initialize shows the totals from before this level
 * and stores its result; the end of the opening animation starts the bars, the third bar report
 * starts today's sign, the sign's end opens the next button, and a tap or the button's countdown
 * closes the popup. _buttonOpened decides whether a tap hurries the show or ends it, and _closing
 * lets the end run once. Initialize has to come before the animation events, because the later
 * steps read _won, _today and _days.
 */
#include "screens/level_end/LevelEndWithAnimation.h"

#include <fmt/format.h>

#include "core/gamedata/GameDataClass.h"
#include "core/gamedata/GameDataManager.h"
#include "core/gamedata/LevelIndex.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/SessionData.h"
#include "core/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "services/analytics/OV_AnalyticsUtility.h"

using MiniGameSystem::GameData::GameDataClass;
using MiniGameSystem::Managers::GameDataManager;
using MiniGameSystem::Managers::LevelManager;
using Zembrio::Orvelle::OV_AnalyticsUtility;

void LevelEndWithAnimation::Initialize(const std::any& parameters) {
  const auto* finish = FinishArrayOf(parameters);
  _won = finish && finish->IsSuccessful;
  const int levelIndex = LevelManager::HasSession() ? LevelManager::Session()->CurrentLevelIndex() : 0;
  // The calendar starts over after its last day: with 30 days, level index 34 is day 4, counted
  // from 0.
  _today = levelIndex % GameDataClass::DayCount;
  SubscribeToAnimationEvents(true);
  if (engine::Text* title = _levelText.Get())
    title->text = fmt::format("Training Day {}", MiniGameSystem::GameData::DisplayedLevelNumber(levelIndex));

  for (LevelEndWithAnimationBar* bar : Bars()) bar->FillCompleted.Add(this, &LevelEndWithAnimation::OnBarFillCompleted);
  if (auto* input = _easyInputManager.Get()) input->Selected.Add(this, &LevelEndWithAnimation::OnSelected);

  if (finish) _newLevels = finish->AttributeLevels;
  // The bars take the totals before this level's gain is added at the end of the method. With the
  // order swapped, a fill would start from the raised value and add the gain a second time on
  // screen.
  GameDataClass* data = GameDataManager::GameData();
  if (data) {
    const auto& totals = data->AttributeLevels();
    if (auto* bar = _brain.Get()) bar->Initialize(totals.BrainLevel(), static_cast<float>(totals.BrainPercentage()));
    if (auto* bar = _muscle.Get()) bar->Initialize(totals.MuscleLevel(), static_cast<float>(totals.MusclePercentage()));
    if (auto* bar = _charisma.Get())
      bar->Initialize(totals.CharismaLevel(), static_cast<float>(totals.CharismaPercentage()));
  }

  _days.clear();
  for (PassSign* sign : gameObject().GetComponentsInChildren<PassSign>(true)) _days.emplace_back(sign);
  // Without game data every earlier day shows a cross, since there is no stored result to read.
  for (int i = 0; i < _today && i < static_cast<int>(_days.size()); ++i)
    if (PassSign* sign = _days[static_cast<std::size_t>(i)].Get()) sign->StartOpened(data && data->GetDay(i));

  if (data) {
    // Today's result, so the days after it show it among the earlier days.
    data->SetDay(_today, _won);
    // The totals rise before any bar moves, so hurrying through the animation loses no gain. A
    // lost level adds nothing.
    if (_won) data->AttributeLevels().AddAttributesLevel(_newLevels);
  }
}

// Leaves out bars that are unset or gone, so the result can hold fewer than three.
std::vector<LevelEndWithAnimationBar*> LevelEndWithAnimation::Bars() const {
  std::vector<LevelEndWithAnimationBar*> bars;
  for (const auto* weak : {&_brain, &_muscle, &_charisma})
    if (LevelEndWithAnimationBar* bar = weak->Get()) bars.push_back(bar);
  return bars;
}

void LevelEndWithAnimation::OnAnimEventOccured(const std::string& name) {
  if (name == "OnEnableFinished") {
    const std::vector<LevelEndWithAnimationBar*> bars = Bars();
    // A lost level has no gain to show, and with a bar missing three reports could not come in, so
    // both cases go straight to the sign. Past this check all three weak pointers are known to
    // hold a bar.
    if (!_won || bars.size() < 3) {
      _filledBarCount = 3;  // the bars do not move
      OnBarFillCompleted();
      return;
    }
    _brain->StartFill(static_cast<float>(_newLevels.BrainPercentage()));
    _muscle->StartFill(static_cast<float>(_newLevels.MusclePercentage()));
    _charisma->StartFill(static_cast<float>(_newLevels.CharismaPercentage()));
  } else if (name == "OnDisableFinished") {
    CloseLevelEndPopup();
  }
}

void LevelEndWithAnimation::OnBarFillCompleted() {
  // With three bars the first two reports return here and the third goes on. The direct call from
  // the opening animation counts from 3 to 4 and passes as well.
  if (++_filledBarCount < 3 || _signStarted) return;
  _signStarted = true;
  for (LevelEndWithAnimationBar* bar : Bars())
    bar->FillCompleted.Remove(this, &LevelEndWithAnimation::OnBarFillCompleted);
  PassSign* sign =
      static_cast<std::size_t>(_today) < _days.size() ? _days[static_cast<std::size_t>(_today)].Get() : nullptr;
  if (!sign) {
    // A calendar with fewer signs than days has none to play today; the button still opens.
    engine::Debug::LogWarningFormat("LevelEndWithAnimation: no sign for day {} among {}", _today, _days.size());
    OpenNextButton();
    return;
  }
  sign->CrossFinished.Add(this, &LevelEndWithAnimation::LevelEndWithAnimation_CrossFinished);
  // A tap made while the bars were filling also makes the sign play faster.
  sign->Open(_won, _speedUp);
}

void LevelEndWithAnimation::LevelEndWithAnimation_CrossFinished(PassSign& sign) {
  sign.CrossFinished.Remove(this, &LevelEndWithAnimation::LevelEndWithAnimation_CrossFinished);
  OpenNextButton();
}

void LevelEndWithAnimation::OpenNextButton() {
  engine::Animator* button = _buttonAnimator.Get();
  MiniGameSystem::Utilities::AnimEventTriggerDetector* relay = _buttonAnimatorEvent.Get();
  if (!button || !relay) {
    _buttonOpened = true;  // no button to wait for: the next tap closes
    return;
  }
  relay->AnimEventOccured.Add(this, &LevelEndWithAnimation::OnButtonEvent);
  button->SetTrigger("Open");
}

void LevelEndWithAnimation::OnButtonEvent(const std::string& name) {
  if (name == "OpenAnimFinished") {
    _buttonOpened = true;
  } else if (name == "ButtonCountdownFinished") {
    OV_AnalyticsUtility::SendEvent("UI_Button_WoNext", true);
    // Set before OnTapped, which would otherwise take the countdown's end for a hurrying tap and
    // return without closing. The null pointer keeps the "UI_Button_Next" event from being sent as
    // well.
    _buttonOpened = true;
    OnTapped(nullptr);
  }
}

void LevelEndWithAnimation::OnTapped(const engine::PointerEventData* pointer) {
  if (_closing) return;
  if (!_buttonOpened) {
    _speedUp = true;
    for (LevelEndWithAnimationBar* bar : Bars()) bar->StopFill();
    return;
  }
  _closing = true;
  if (pointer) OV_AnalyticsUtility::SendEvent("UI_Button_Next", true);
  if (auto* input = _easyInputManager.Get()) input->Selected.Remove(this, &LevelEndWithAnimation::OnSelected);
  // Only starts the closing animation; its "OnDisableFinished" event later reaches
  // OnAnimEventOccured, which closes the popup.
  SetTrigger("Close");
  if (engine::Animator* button = _buttonAnimator.Get()) button->SetTrigger("Close");
  if (MiniGameSystem::Utilities::AnimEventTriggerDetector* relay = _buttonAnimatorEvent.Get())
    relay->AnimEventOccured.Remove(this, &LevelEndWithAnimation::OnButtonEvent);
  if (_won)
    if (MiniGameSystem::UI::UIManager* ui = MiniGameSystem::Managers::GameManager::UIManager())
      ui->ShowTransition(MiniGameSystem::UI::TransitionParticleTypes::PrimarySetParticles);
}
