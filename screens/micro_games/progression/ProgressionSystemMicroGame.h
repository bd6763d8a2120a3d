#pragma once
// The progression bar: a 2D micro game on screen during every level while the
// progression cycle is not 0. One point per level of the cycle, the last a badge;
// each level's end opens the next point, and the last one earns the badge, whose
// count is saved once the mini-game has been disposed.
#include <string>
#include <string_view>
#include <vector>

#include "core/microgame/MicroGameManager.h"
#include "platform/engine/Object.h"
#include "screens/micro_games/progression/ProgressionSystemUI.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem {

class ProgressionSystemMicroGame : public MicroGameManager {
 public:
  static constexpr std::string_view _prefKey = "__PROGRESSION_DATA__";

  // ---- set with the template ----
  engine::Weak<ProgressionSystemUI> _progressionUI;
  // Indexed by the badges already earned; past its end the last one is shown.
  std::vector<std::string> _sprites;

  void ForceMicroGameClosing(bool rewardedWatched) override;

  int CurrentOpenedPointsCount() const { return _currentOpenedPointsCount; }
  int AllPointsCount() const { return _allPointsCount; }

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override;
  void OnJustAfterMicroGameDeActivated() override {}
  void HandleRewardedButtonEvent() override {}
  void HandleMoneyButtonEvent() override {}
  void HandleNoThanksButtonEvent() override {}
  void DoOnRewardedAdWatched() override {}
  void DoOnBoughtWithMoney() override {}
  void DoOnNoThanksClicked() override {}
  void OnHandleMicroGameClosing(bool rewardedWatched) override;

 private:
  void OnPogressionUIAnimationsFinished();
  std::string BadgeSprite() const;

  int _currentOpenedPointsCount = 0;
  int _allPointsCount = 0;
  int _finishedAchievementCount = 0;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem
