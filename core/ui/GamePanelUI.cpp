/*
 * Turns level events into display changes and button clicks into outgoing static events. Opening
 * the panel runs Subscribe(true), gathers the feedback handlers under its parent and brings icons
 * and counters up to date; closing runs the same list of subscriptions backwards through
 * Subscribe(false). In between, score events reach the primary or secondary handler through
 * Feedback, and covering screens hide the menu. Two shared records tie this together: the list of
 * covering-screen events, which lasts longer than a panel, and _openPanel, through which a late
 * registration reaches a panel that is already open.
 */
#include "core/ui/GamePanelUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/config/GameConfig.h"
#include "core/gamedata/GameDataManager.h"
#include "core/gamedata/LevelIndex.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/managers/SessionData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::UI::Panels {

using GameData::FeedbackTypes;
using Managers::GameDataManager;
using Managers::LevelManager;
using Managers::MiniGameSystemManager;

namespace {

// Static events of the screens that cover the level. They are types' events, not
// state, so they outlive every world; each owner clears its event's handlers.
std::vector<engine::Event<>*>& MenuHidingEvents() {
  // Built on first use, so a registration made during static initialisation still finds a ready
  // list.
  static std::vector<engine::Event<>*> events;
  return events;
}

// A reference that yields no object is skipped, so callers need no null checks of their own.
void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void GamePanelUI::HideMenuWhen(engine::Event<>& coveringScreenOpening) {
  auto& events = MenuHidingEvents();
  // Events are compared by address. A second entry would make Subscribe add the hiding handler
  // twice for one event.
  if (std::find(events.begin(), events.end(), &coveringScreenOpening) != events.end()) return;
  events.push_back(&coveringScreenOpening);
  // An open panel has already walked the list in Subscribe, so the new event is joined here. With
  // no panel open, the next opening picks it up from the list.
  if (GamePanelUI* open = statics->_openPanel.Get()) open->SubscribeMenuHiding(coveringScreenOpening, true);
}

void GamePanelUI::ConnectGameDataManager(GameDataManager& gameDataManager) {
  GameDataManager* data = &gameDataManager;
  // Removing before adding leaves one handler per manager after a repeated call; two would run the
  // handler twice for one click.
  VibrationButtonClicked.Remove(data, &GameDataManager::OnVibrationButtonClicked);
  VibrationButtonClicked.Add(data, &GameDataManager::OnVibrationButtonClicked);
  SoundButtonClicked.Remove(data, &GameDataManager::OnSoundButtonClicked);
  SoundButtonClicked.Add(data, &GameDataManager::OnSoundButtonClicked);
}

// ---- open and close ----

void GamePanelUI::OnInitialize() {
  Enable();
  // The caption is saved before a session start writes a number into the label. Built from the
  // current text instead, "Level 3" would become "Level 3 4" at the next level.
  if (engine::Text* label = _levelText.Get()) _levelTextDefault = label->text;
}

void GamePanelUI::OnBeforeOpen(const std::any&) {
  Subscribe(true);

  // The handlers are collected afresh at each opening, so entries from an earlier opening must go
  // first or they would be listed twice.
  _feedbackHandlers.clear();
  _primaryFeedbackHandler.Reset();
  _secondaryFeedbackHandler.Reset();
  if (engine::GameObject* parent = ParentObject()) {
    for (GamePanelFeedbackHandler* handler : parent->GetComponentsInChildren<GamePanelFeedbackHandler>(true)) {
      _feedbackHandlers.emplace_back(handler);
      // The first handler of each type receives the scores. Further ones of that type stay in
      // _feedbackHandlers, so they are shown and hidden with the menu but get no score feedback
      // from this panel.
      if (handler->HandlerType() == FeedbackHandlerType::Primary && !_primaryFeedbackHandler)
        _primaryFeedbackHandler = handler;
      if (handler->HandlerType() == FeedbackHandlerType::Secondary && !_secondaryFeedbackHandler)
        _secondaryFeedbackHandler = handler;
    }
  }
  // The two chosen handlers are initialised before OpenHideableObjects may enable them.
  if (GamePanelFeedbackHandler* primary = _primaryFeedbackHandler.Get()) primary->Initialize();
  if (GamePanelFeedbackHandler* secondary = _secondaryFeedbackHandler.Get()) secondary->Initialize();

  RefreshToggleIcons();
  // Must follow the search above, because it walks _feedbackHandlers.
  OpenHideableObjects();
  if (engine::Button* sound = _soundButton.Get()) sound->gameObject().SetActive(GameData::GameConfig::UseSound());
}

void GamePanelUI::OnBeforeClose() {
  Subscribe(false);
  CloseHideableObjects(false);
}

void GamePanelUI::OnDestroy() {
  // A destroyed panel drops its handlers itself; only the open record must go.
  if (statics->_openPanel == this) statics->_openPanel.Reset();
}

// Both directions go through one list, so an event added on opening is removed on closing. A new
// subscription belongs here, not in OnBeforeOpen.
void GamePanelUI::Subscribe(bool add) {
  auto button = [&](const engine::Weak<engine::Button>& b, void (GamePanelUI::*handler)()) {
    engine::Button* target = b.Get();
    if (!target) return;
    if (add)
      target->onClick.AddListener(this, handler);
    else
      target->onClick.RemoveListener(this, handler);
  };
  button(_refreshLevelButton, &GamePanelUI::OnRefreshButtonClicked);
  button(_vibrateButton, &GamePanelUI::OnVibrateButtonPressed);
  button(_soundButton, &GamePanelUI::OnSoundButtonPressed);

  // Generic because the events differ in signature: the score events carry a score and feedback
  // types, the others carry nothing.
  auto on = [&](auto& event, auto handler) {
    if (add)
      event.Add(this, handler);
    else
      event.Remove(this, handler);
  };
  on(LevelManager::Scored, &GamePanelUI::OnLevelSessionPrimaryScored);
  on(LevelManager::SecondaryScored, &GamePanelUI::OnLevelSessionSecondaryScored);
  on(LevelManager::NonMiniGameRelatedScoreUpdated, &GamePanelUI::OnNonMiniGameRelatedPrimaryScoreUpdated);
  on(LevelManager::NonMiniGameRelatedSecondaryScoreUpdated, &GamePanelUI::OnNonMiniGameRelatedSecondaryScoreUpdated);
  on(LevelManager::LevelRestarted, &GamePanelUI::OnLevelRestarted);
  on(LevelManager::LevelSessionStarted, &GamePanelUI::OnLevelSessionStarted);
  on(MiniGameSystemManager::MiniGameStartedWithHideRestartOption, &GamePanelUI::OnMiniGameStartedWithHideRestartOption);
  on(MiniGameSystemManager::MiniGameFinishedWithHideRestartOption,
     &GamePanelUI::OnMiniGameFinishedWithHideRestartOption);
  // Covers the events registered so far; HideMenuWhen joins later ones to the open panel itself.
  for (engine::Event<>* event : MenuHidingEvents()) SubscribeMenuHiding(*event, add);

  // Closing clears the record only if it still points to this panel, so a panel that closes after
  // another has opened does not erase the newer record.
  if (add)
    statics->_openPanel = this;
  else if (statics->_openPanel == this)
    statics->_openPanel.Reset();
}

void GamePanelUI::SubscribeMenuHiding(engine::Event<>& event, bool add) {
  if (add)
    event.Add(this, &GamePanelUI::HideMenuOnLevelComplete);
  else
    event.Remove(this, &GamePanelUI::HideMenuOnLevelComplete);
}

// ---- the level ----

void GamePanelUI::OnLevelSessionStarted() {
  if (engine::Text* label = _levelText.Get()) {
    // Without a session the label shows 1. With the caption "Level" and a displayed number of 7
    // the text becomes "Level 7".
    const long long levelNumber =
        LevelManager::HasSession() ? GameData::DisplayedLevelNumber(LevelManager::Session()->CurrentLevelIndex()) : 1;
    label->text = _levelTextDefault + fmt::format(" {}", levelNumber);
  }
  if (GamePanelFeedbackHandler* primary = _primaryFeedbackHandler.Get()) primary->SetCurrentUIScoreText();
  if (GamePanelFeedbackHandler* secondary = _secondaryFeedbackHandler.Get()) secondary->SetCurrentUIScoreText();
  // Undoes the hiding done by a covering screen, after the counters have taken their current score
  // text.
  OpenHideableObjects();
}

// Plays the score animation once, then one feedback animation per listed kind; an empty list gives
// the score animation alone. A null handler, as when the scene has no secondary counter, makes the
// call do nothing.
void GamePanelUI::Feedback(GamePanelFeedbackHandler* handler, int score, const FeedbackTypes& feedbackTypes) {
  if (!handler) return;
  handler->PlayUIScoreAnimation(score);
  for (GameData::FeedbackType kind : feedbackTypes) handler->PlayFeedbackAnimation(score, kind);
}

void GamePanelUI::OnLevelSessionPrimaryScored(int score, const FeedbackTypes& feedbackTypes) {
  Feedback(_primaryFeedbackHandler.Get(), score, feedbackTypes);
}
// Shares the primary counter with the level's own scores; only the source event differs.
void GamePanelUI::OnNonMiniGameRelatedPrimaryScoreUpdated(int score, const FeedbackTypes& feedbackTypes) {
  Feedback(_primaryFeedbackHandler.Get(), score, feedbackTypes);
}
void GamePanelUI::OnLevelSessionSecondaryScored(int score, const FeedbackTypes& feedbackTypes) {
  Feedback(_secondaryFeedbackHandler.Get(), score, feedbackTypes);
}
void GamePanelUI::OnNonMiniGameRelatedSecondaryScoreUpdated(int score, const FeedbackTypes& feedbackTypes) {
  Feedback(_secondaryFeedbackHandler.Get(), score, feedbackTypes);
}

void GamePanelUI::OnMiniGameStartedWithHideRestartOption() {
  // Only the restart button is switched, so the rest of the menu keeps its state during the
  // mini-game.
  if (engine::Button* refresh = _refreshLevelButton.Get()) refresh->gameObject().SetActive(false);
}

void GamePanelUI::OnMiniGameFinishedWithHideRestartOption() {
  if (engine::Button* refresh = _refreshLevelButton.Get()) refresh->gameObject().SetActive(true);
}

// Runs for every event registered through HideMenuWhen, not just for a completed level. The
// counters go too.
void GamePanelUI::HideMenuOnLevelComplete() { CloseHideableObjects(false); }

void GamePanelUI::OpenHideableObjects() {
  SetActive(_hideableObjects, true);
  // Handlers with EnabledInGame off are passed over, so a session start does not bring up a
  // counter that is switched off for the game.
  for (const auto& handler : _feedbackHandlers)
    if (GamePanelFeedbackHandler* h = handler.Get(); h && h->EnabledInGame) h->Enable();
}

void GamePanelUI::CloseHideableObjects(bool showMoney) {
  SetActive(_hideableObjects, false);
  for (const auto& handler : _feedbackHandlers) {
    GamePanelFeedbackHandler* h = handler.Get();
    if (!h || !h->EnabledInGame) continue;
    // With showMoney the counters are actively enabled, not just left alone. After
    // CloseHideableObjects(false), a call with true brings them back while the menu stays hidden.
    if (showMoney)
      h->Enable();
    else
      h->Disable();
  }
}

float GamePanelUI::GetPositiveImageParticleFeedbackAnimationLength() const {
  const GamePanelFeedbackHandler* primary = _primaryFeedbackHandler.Get();
  // A missing handler counts as a disabled one, so a caller that waits for the clip has nothing to
  // wait for.
  if (!primary || !primary->enabled()) return 0.0f;
  return primary->GetPositiveImageParticleFeedbackAnimationLength();
}

// ---- buttons ----

void GamePanelUI::OnRefreshButtonClicked() {
  // Stays 0 when there is no mini-game host to ask.
  float levelDuration = 0.0f;
  if (MiniGameSystemManager* host = Managers::GameManager::MiniGameSystemManager())
    levelDuration = host->GetGameplayTime(true, true);
  // Sent before RestartLevelClicked is raised, so the reported duration belongs to the level being
  // left, whatever the restart does to the play time.
  Zembrio::Orvelle::OV_AnalyticsUtility::SendEventWithParameters(RefreshEvent, {{"m_LevelDuration", levelDuration}},
                                                                 true);
  RestartLevelClicked.Raise();
}

void GamePanelUI::OnVibrateButtonPressed() {
  VibrationButtonClicked.Raise();
  // Must follow the raise: the handler joined by ConnectGameDataManager acts on the click first,
  // and the icons are then read from the switches.
  RefreshToggleIcons();
}

void GamePanelUI::OnSoundButtonPressed() {
  SoundButtonClicked.Raise();
  RefreshToggleIcons();
}

// Each switch has two icon objects set to opposite states, so one of the pair shows. With
// vibration on and sound off, _vibrateOn and _soundOff are active.
void GamePanelUI::RefreshToggleIcons() {
  const bool vibrate = GameDataManager::IsVibrateEnabled();
  SetActive(_vibrateOn, vibrate);
  SetActive(_vibrateOff, !vibrate);
  const bool sound = GameDataManager::IsSoundEnabled();
  SetActive(_soundOn, sound);
  SetActive(_soundOff, !sound);
}

// ---- shown and hidden ----

engine::GameObject* GamePanelUI::ParentObject() const {
  engine::Transform* parent = gameObject().transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

void GamePanelUI::Enable() {
  SetActive(_mainObject, true);
  // The parent is switched as well, because an active object under an inactive parent stays
  // invisible.
  if (engine::GameObject* parent = ParentObject()) parent->SetActive(true);
}

void GamePanelUI::Disable() {
  SetActive(_mainObject, false);
  // Anything else under the same parent disappears with the panel.
  if (engine::GameObject* parent = ParentObject()) parent->SetActive(false);
}

}  // namespace MiniGameSystem::UI::Panels
