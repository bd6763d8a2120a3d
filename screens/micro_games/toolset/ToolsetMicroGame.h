#pragma once
// The toolset: a panel on screen for the whole mini-game offering its first three
// rewarded items as tools: tool 0 free, tool 1 bought once with primary money,
// tool 2 unlocked once by a rewarded ad. The chosen tool becomes the mini-game's
// selected item, which the mini-game swaps in; the panel closes with an animation
// when the mini-game finishes.
#include <array>
#include <string>

#include "core/animation/AnimEventTriggerDetector.h"
#include "core/config/FeedbackType.h"
#include "core/gamedata/ItemStatus.h"
#include "core/microgame/SaltMicroGame.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MiniGameSystem {
class MiniGameManager;
}

namespace MiniGameSystem::GameMechBehaviours::MetaGames::Toolset {

class ToolsetMicroGame : public MicroGames::SaltMicroGame {
 public:
  static constexpr int ToolCount = 3;

  // ---- set with the template; per tool 0, 1, 2 (any entry may be empty) ----
  std::array<engine::Weak<engine::Image>, ToolCount> _rewardedObjectImages;
  engine::Weak<engine::Button> _toolsetRewardedButton;  // tool 2
  engine::Weak<engine::Button> _toolsetBuyMoneyButton;  // tool 1
  engine::Weak<engine::Button> _toolsetNoThanksButton;  // tool 0
  std::array<engine::Weak<engine::GameObject>, ToolCount> _locks;
  std::array<engine::Weak<engine::GameObject>, ToolCount> _tags;
  std::array<engine::Weak<engine::Image>, ToolCount> _selectedFrameRenderers;
  engine::Weak<engine::Text> _coinItemPriceAvailable;
  engine::Weak<engine::Text> _coinItemPriceLocked;
  engine::Weak<engine::GameObject> _priceTagAvailable;
  engine::Weak<engine::GameObject> _priceTagLocked;
  engine::Weak<engine::Animator> _animator;
  engine::Weak<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
  engine::Weak<engine::Animator> _rewardedAnimator;
  engine::Color _regularColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color _selectedColor{0.2f, 0.9f, 0.3f, 1.0f};

  void ToolsetNoThanksClicked();
  void ToolsetBuyMoneyPressed();
  void ToolsetRewardedPressed();

  void SetAllButtons();
  void SetLocked(int index);
  void SetUnlocked(int index);
  void SetSelected(int index);
  void SetPriceTagAvailable(bool value);

  void ForceMicroGameClosing(bool rewardedWatched) override;

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override;
  void OnJustAfterMicroGameDeActivated() override {}
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override;
  void HandleNoThanksButtonEvent() override {}
  void DoOnRewardedAdWatched() override;
  void DoOnBoughtWithMoney() override;
  void DoOnNoThanksClicked() override {}
  void OnHandleMicroGameClosing(bool rewardedWatched) override;

 private:
  GameData::ItemStatus StatusOf(int index) const;
  // The selected item becomes unlocked (the trigger set meanwhile), then the tool's item selected.
  void Select(int index, const char* trigger = nullptr);
  void ConnectToolButtons(bool connect);
  void OnMiniGameManagerFinishCalled(bool isSuccessful);
  void OnGameScoreUpdated(int score, const GameData::FeedbackTypes& feedback);
  void OnAnimEventOccured(const std::string& name);
  static void SetShown(const engine::Weak<engine::GameObject>& object, bool shown);
  void SetFrame(int index, engine::Color color);

  engine::Weak<MiniGameManager> _game;
  bool _toolButtonsConnected = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::Toolset
