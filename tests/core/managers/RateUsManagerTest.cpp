// Rate-us counting: from a given level on, every X-th completion offers the
// overlay, lost levels included, with the count saved between runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/Preferences.h"
#include "tests/core/managers/LevelFlowFixture.h"

namespace clinic::testing {
namespace {

namespace UI = MiniGameSystem::UI;
using GD::GameConfig;
using GD::LevelIDs;

// Stands in for the rate-us overlay: counts how often it was opened.
class RateUsOverlayStub : public UI::OverlayUI {
 public:
  RateUsOverlayStub() { _type = UI::OverlayTypes::AndroidRateUsOverlayUI; }
  int opened = 0;

 protected:
  void OnBeforeOpen(const std::any&) override { ++opened; }
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override {}
  void OnAfterClose() override {}
};

class RateUsManagerTest : public LevelFlowTest {
 protected:
  void Start() {
    PlayableLevels({LevelIDs::AHa, LevelIDs::Sa, LevelIDs::Ba});
    BuildMainScene();
    auto* ui = gameManager->gameObject().GetComponentInChildren<UI::UIManager>();
    overlay = &world.CreateObject("RateUs", &ui->transform()).AddComponent<RateUsOverlayStub>();
    FetchCompletes(false);
    StepFrames(2);
  }

  // Plays `levels` levels, winning and losing in turn; the level indexes whose completion offered the rating.
  std::vector<int> PlayLevels(int levels) {
    std::vector<int> offeredAfter;
    for (int i = 0; i < levels; ++i) {
      const int index = Session().CurrentLevelIndex();
      const int before = overlay->opened;
      FinishMiniGame(i % 2 == 0);
      if (overlay->opened > before) offeredAfter.push_back(index);
      if (auto* ui = gameManager->gameObject().GetComponentInChildren<UI::UIManager>())
        ui->CloseOverlay(UI::OverlayTypes::AndroidRateUsOverlayUI);
      levelManager->LoadNextLevel();
      StepFrames(2);
    }
    return offeredAfter;
  }

  static int Attempts() { return engine::Preferences::GetInt("__RATEUSIOSATTEMPTCOUNT__", 0); }

  RateUsOverlayStub* overlay = nullptr;
};

struct RateUsCase {
  const char* name;
  int showAfterLevel;
  int showInEachXCall;
  int savedAttempts;
  std::vector<int> offeredAfter;
  int attemptsAfterSix;
};

class RateUsRuleTest : public RateUsManagerTest, public ::testing::WithParamInterface<RateUsCase> {};

TEST_P(RateUsRuleTest, OffersTheOverlayAfterTheCountedCompletions) {
  const RateUsCase& c = GetParam();
  GameConfig::SetShowRateUsAfterLevel(c.showAfterLevel);
  GameConfig::SetRateUsShowInEachXCall(c.showInEachXCall);
  if (c.savedAttempts) engine::Preferences::SetInt("__RATEUSIOSATTEMPTCOUNT__", c.savedAttempts);
  Start();
  EXPECT_EQ(PlayLevels(6), c.offeredAfter);
  EXPECT_EQ(Attempts(), c.attemptsAfterSix);
}

INSTANTIATE_TEST_SUITE_P(Rules, RateUsRuleTest,
                         ::testing::Values(
                             // Indexes 0 and 1 do nothing; 2 counts attempt 0 and offers, 3 counts 1, 4 offers again.
                             RateUsCase{"FromLevelThreeEverySecond", 3, 2, 0, {2, 4}, 4},
                             // A remote X of 0 must not divide by zero: only the first counted completion offers.
                             RateUsCase{"EveryZeroth", 3, 0, 0, {2}, 4},
                             RateUsCase{"EveryZerothAfterAnEarlierRun", 1, 0, 3, {}, 9},
                             // The count carries over from an earlier run.
                             RateUsCase{"CountSavedBefore", 1, 3, 1, {2, 5}, 7},
                             RateUsCase{"BuiltInValuesNeverReached", 9999, 9999, 0, {}, 0},
                             // The count holds at the largest int instead of wrapping negative.
                             RateUsCase{"CountAtTheLargestInt", 1, 1, 2147483647, {0, 1, 2, 3, 4, 5}, 2147483647}),
                         [](const ::testing::TestParamInfo<RateUsCase>& info) { return std::string(info.param.name); });

TEST_F(RateUsManagerTest, WithoutItsOverlayTheCountStillGoes) {
  GameConfig::SetShowRateUsAfterLevel(1);
  GameConfig::SetRateUsShowInEachXCall(1);
  PlayableLevels({LevelIDs::AHa, LevelIDs::Sa});
  BuildMainScene();
  FetchCompletes(false);
  StepFrames(2);
  FinishMiniGame();
  EXPECT_EQ(Attempts(), 1);
}

}  // namespace
}  // namespace clinic::testing
