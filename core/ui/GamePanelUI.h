#pragma once
// The in-level heads-up display: level number, money counters with their
// feedback, restart, vibration and sound buttons. Its buttons only raise static
// events; the saved data and the level flow act on them. The menu hides while a
// screen covers the level and comes back when a level session starts.
// It lives with the screen framework because the core reaches it directly
// (restart and toggle events, the feedback clip length that delays a won finish).
#include <string>
#include <vector>

#include "core/config/FeedbackType.h"
#include "core/ui/GamePanelFeedbackHandler.h"
#include "core/ui/ISaltScripts.h"
#include "core/ui/PanelUI.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MiniGameSystem::Managers {
class GameDataManager;
}

namespace MiniGameSystem::UI::Panels {

class GamePanelUI : public PanelUI, public ISaltScripts {
  struct StaticState {
    engine::Event<> VibrationButtonClicked;
    engine::Event<> SoundButtonClicked;
    engine::Event<> RestartLevelClicked;
    engine::Weak<GamePanelUI> _openPanel;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr const char* RefreshEvent = "UI_Button_Refresh";

  // ---- set with the scene ----
  engine::Weak<engine::GameObject> _mainObject;
  engine::Weak<engine::Text> _levelText;  // its scene text is the caption before the number
  engine::Weak<engine::Button> _refreshLevelButton;
  engine::Weak<engine::Button> _vibrateButton;
  engine::Weak<engine::Button> _soundButton;
  engine::Weak<engine::GameObject> _vibrateOn;
  engine::Weak<engine::GameObject> _vibrateOff;
  engine::Weak<engine::GameObject> _soundOn;
  engine::Weak<engine::GameObject> _soundOff;
  engine::Weak<engine::GameObject> _hideableObjects;

  // ---- static events of the buttons ----
  static inline engine::Event<>& VibrationButtonClicked = statics->VibrationButtonClicked;
  static inline engine::Event<>& SoundButtonClicked = statics->SoundButtonClicked;
  static inline engine::Event<>& RestartLevelClicked = statics->RestartLevelClicked;

  // The opening event of a screen that covers the level (a level-end or
  // second-chance popup): the open panel hides its menu on it. Screens of the
  // upper layers register theirs here; registering twice changes nothing.
  static void HideMenuWhen(engine::Event<>& coveringScreenOpening);
  // Joins the vibration and sound buttons to the saved switches; safe to call again.
  static void ConnectGameDataManager(Managers::GameDataManager& gameDataManager);

  // Shows the menu and every counter that was shown when the panel opened.
  void OpenHideableObjects();
  // Hides the menu; the counters stay shown only with showMoney.
  void CloseHideableObjects(bool showMoney);
  // 0 when the primary counter is disabled, else its positive image-particle clip's length.
  float GetPositiveImageParticleFeedbackAnimationLength() const;

  GamePanelFeedbackHandler* PrimaryFeedbackHandler() const { return _primaryFeedbackHandler.Get(); }
  GamePanelFeedbackHandler* SecondaryFeedbackHandler() const { return _secondaryFeedbackHandler.Get(); }
  const std::string& LevelTextDefault() const { return _levelTextDefault; }

  engine::GameObject* ParentObject() const override;
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }
  void Enable() override;
  void Disable() override;

  void OnDestroy() override;

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override;
  void OnAfterClose() override {}

 private:
  void OnRefreshButtonClicked();
  void OnVibrateButtonPressed();
  void OnSoundButtonPressed();
  void OnLevelSessionPrimaryScored(int score, const GameData::FeedbackTypes& feedbackTypes);
  void OnLevelSessionSecondaryScored(int score, const GameData::FeedbackTypes& feedbackTypes);
  void OnNonMiniGameRelatedPrimaryScoreUpdated(int score, const GameData::FeedbackTypes& feedbackTypes);
  void OnNonMiniGameRelatedSecondaryScoreUpdated(int score, const GameData::FeedbackTypes& feedbackTypes);
  void OnLevelRestarted() {}
  void OnLevelSessionStarted();
  void OnMiniGameStartedWithHideRestartOption();
  void OnMiniGameFinishedWithHideRestartOption();
  void HideMenuOnLevelComplete();
  void Subscribe(bool add);
  void SubscribeMenuHiding(engine::Event<>& event, bool add);
  void RefreshToggleIcons();
  static void Feedback(GamePanelFeedbackHandler* handler, int score, const GameData::FeedbackTypes& feedbackTypes);

  std::string _levelTextDefault;
  std::vector<engine::Weak<GamePanelFeedbackHandler>> _feedbackHandlers;
  engine::Weak<GamePanelFeedbackHandler> _primaryFeedbackHandler;
  engine::Weak<GamePanelFeedbackHandler> _secondaryFeedbackHandler;
};

}  // namespace MiniGameSystem::UI::Panels
