// Every game of the table, played to a win through the real level flow by its
// scripted player: its stage reports and in-level scores in the order they
// came (the end-game score last), the finish delay it asks for, and what
// analytics saw; and a restart from the game panel in the middle of a run,
// after which the new run reports as a first run and the old one nothing more.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameTable.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

struct ScriptedWin {
  GD::MiniGameTypes type;
  GD::LevelIDs level;
  // In the order they came: "stage" for each stage report, the amount of each score (a
  // stage reported after the finish call comes after the end-game score).
  std::string reports;
  float finishDelay;  // what the game asks for, seconds
};

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// One row per game of the table.
const std::vector<ScriptedWin>& Wins() {
  using GD::LevelIDs;
  using GD::MiniGameTypes;
  static const std::vector<ScriptedWin> wins{
      {MiniGameTypes::BugTherapy, LevelIDs::Aa, "stage 50 stage 50", 1.5f},
      {MiniGameTypes::AsistTheSurgeon, LevelIDs::ACa, "100", 1.0f},
      {MiniGameTypes::BearTrap, LevelIDs::AJa, "stage stage 100", 1.0f},
      {MiniGameTypes::CheckDraw, LevelIDs::AOa, "stage 100", 0.01f},
      {MiniGameTypes::DentalTomography, LevelIDs::AKa, "stage 100", 0.01f},
      {MiniGameTypes::EKGTest, LevelIDs::Pa, "100", 1.5f},
      {MiniGameTypes::EarWax, LevelIDs::Ja, "100", 0.01f},
      {MiniGameTypes::ElectricityGrounding, LevelIDs::APa, "stage stage 100", 0.01f},
      {MiniGameTypes::HairImplant, LevelIDs::Va, "50 stage 50 stage 50 stage 50", 2.0f},
      {MiniGameTypes::EyeTest, LevelIDs::Ka, "stage 50 stage 50 stage stage 100", 1.0f},
      {MiniGameTypes::FixMyVaricosis, LevelIDs::Ha, "stage stage 100", 0.01f},
      {MiniGameTypes::AllergyAlchemist, LevelIDs::AEa, "50 stage 50 stage 50 stage 100", 0.01f},
      {MiniGameTypes::FeverDrop, LevelIDs::Ia, "stage 50 stage 50", 0.5f},
      {MiniGameTypes::BabyDetector, LevelIDs::Ba, "stage stage", 1.5f},
      {MiniGameTypes::HandWash, LevelIDs::AFa, "50 stage 50 stage", 0.5f},
      {MiniGameTypes::Syringe, LevelIDs::Na, "stage stage stage", 0.5f},
      {MiniGameTypes::Reflex, LevelIDs::Ra, "stage 100", 0.5f},
      {MiniGameTypes::MagnetCoin, LevelIDs::Za, "", 0.5f},
      {MiniGameTypes::PlasterPuzzle, LevelIDs::AMa, "", 0.5f},
      {MiniGameTypes::NailRepair, LevelIDs::Oa, "50 stage 50 stage 100 stage", 2.9f},
      {MiniGameTypes::NailRemove, LevelIDs::Ga, "stage 50 50 stage 100", 0.6f},
      {MiniGameTypes::MRIMachine, LevelIDs::La, "stage stage 100", 0.01f},
      {MiniGameTypes::HeadLouse, LevelIDs::AGa, "100", 4.0f},
      {MiniGameTypes::MicroscopeTap, LevelIDs::ADa, "100", 1.0f},
      {MiniGameTypes::PimpleBuster, LevelIDs::Da, "stage 100", 2.5f},
      {MiniGameTypes::LabColorSort, LevelIDs::ASa, "100", 0.7f},
      {MiniGameTypes::HedgehogAttack, LevelIDs::AHa, "stage stage 100", 0.01f},
      {MiniGameTypes::HospitalBed, LevelIDs::ABb, "50 100", 1.6f},
      {MiniGameTypes::HyperTension, LevelIDs::Ya, "100", 0.01f},
      {MiniGameTypes::IceHypotermia, LevelIDs::ALa, "100", 1.5f},
      {MiniGameTypes::PieringHero, LevelIDs::Xa, "50 50 50 100", 0.01f},
      {MiniGameTypes::NurseInterview, LevelIDs::AAa, "stage stage stage 100", 1.0f},
      {MiniGameTypes::ToothRepair, LevelIDs::Ua, "stage stage 100", 0.01f},
      {MiniGameTypes::WhoBitMe, LevelIDs::Ta, "stage 50 stage 50 stage 100", 1.0f},
      {MiniGameTypes::TonsilRemover, LevelIDs::Sa, "50 stage 50 50 stage 100", 0.01f},
      {MiniGameTypes::TattooCleaning, LevelIDs::Ma, "stage stage 100", 0.5f},
      {MiniGameTypes::StretchER, LevelIDs::Qa, "100", 1.0f},
      {MiniGameTypes::StretcherRescue, LevelIDs::ARa, "stage 150 100", 0.01f},
      {MiniGameTypes::SunBurn, LevelIDs::Fa, "stage 50 stage 50 stage 100", 1.5f},
      {MiniGameTypes::SerumCreation, LevelIDs::AQa, "100", 2.0f},
      {MiniGameTypes::RingStuck, LevelIDs::ANa, "80 stage 80 stage", 0.01f},
      {MiniGameTypes::XRayPlaster, LevelIDs::Ea, "stage 100", 0.01f},
      {MiniGameTypes::Prescription, LevelIDs::AIa, "80 stage 80 stage", 0.01f},
      {MiniGameTypes::PlasterRemoval, LevelIDs::Wa, "stage 100", 0.5f},
      {MiniGameTypes::StethoscopeMaster, LevelIDs::Ca, "50 stage 50 stage 50 stage 100", 2.0f},
  };
  return wins;
}

std::string Name(const ::testing::TestParamInfo<ScriptedWin>& info) {
  return std::string(GD::ToString(info.param.type));
}

TEST(ScriptedWinsTableTest, EveryGameOfTheTableHasARow) {
  std::set<GD::MiniGameTypes> rows;
  for (const ScriptedWin& win : Wins()) EXPECT_TRUE(rows.insert(win.type).second) << GD::ToString(win.type) << " twice";
  for (const clinic::GameEntry& entry : clinic::GameTable())
    EXPECT_TRUE(rows.count(entry.type)) << GD::ToString(entry.type) << " has no row of scripted wins";
}

class LevelFlowScriptedWinsTest : public LevelFlowTest, public ::testing::WithParamInterface<ScriptedWin> {};

TEST_P(LevelFlowScriptedWinsTest, WinsWithItsReportsInOrderAndItsFinishDelay) {
  const ScriptedWin& row = GetParam();
  ASSERT_TRUE(Boot(row.type, {row.level})) << "the level flow never started the game";
  WithoutScoreFeedback();
  auto player = PlayerOf(row.type);
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(PlayToEnd(*player, 120));
  EXPECT_EQ(results, std::vector<bool>{true});
  const std::vector<std::string> expected = Words(row.reports);
  EXPECT_EQ(reports, expected);
  // The delayed call takes the delta of the frame it starts in.
  EXPECT_NEAR(finishDelay, row.finishDelay, FrameTime + 1e-4);
  int money = 0;
  std::vector<std::string> stageEvents;
  for (const std::string& report : expected) {
    if (report == "stage")
      stageEvents.push_back(std::to_string(stageEvents.size()));
    else
      money += std::stoi(report);
  }
  EXPECT_EQ(MoneyGained(), money);
  EXPECT_EQ(LevelGained(), 1) << "the won level is saved as passed";
  EXPECT_EQ(StageEventsInAnalytics(), stageEvents);
  EXPECT_EQ(CountInAnalytics("GD_LevelComplete"), 1);
}

// Restarted from the game panel once the run has reported something (or, for a
// game that reports nothing before its end, once it is in play): nothing the old
// run had scheduled reports, and the new run reports as a first run.
TEST_P(LevelFlowScriptedWinsTest, ARestartStartsAFreshRunAndTheOldOneReportsNothingMore) {
  const ScriptedWin& row = GetParam();
  ASSERT_TRUE(Boot(row.type, {row.level}));
  if (Running(row.type)->HideRestartButton()) GTEST_SKIP() << "the game hides the restart button";
  auto player = PlayerOf(row.type);
  const double inPlayAt = world.Time().unscaledTime + 3.0;
  const bool reportsBeforeItsEnd = Words(row.reports).size() > 1;
  ASSERT_TRUE(RunUntil([&] { return reportsBeforeItsEnd ? !reports.empty() : world.Time().unscaledTime >= inPlayAt; },
                       60, player.get()));
  // The button may be hidden for a moment (a stage's transition): the player waits for it.
  ASSERT_TRUE(RunUntil([&] { return clinic::autoplay::PressableButtonAt(world, "RefreshButton").has_value(); }, 10,
                       player.get()));
  ASSERT_TRUE(clinic::testing::TapPressableButton(world, "RefreshButton", [&] { Frame(player.get()); }));
  ASSERT_TRUE(RunUntil([&] { return starts == 2; }, 10, player.get()));
  EXPECT_TRUE(reports.empty());
  ASSERT_NE(Running(row.type), nullptr);
  EXPECT_EQ(Running(row.type)->StageIndex(), 0);

  auto fresh = PlayerOf(row.type);
  ASSERT_TRUE(PlayToEnd(*fresh, 120));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(reports, Words(row.reports)) << "the new run reports as a first run";
}

INSTANTIATE_TEST_SUITE_P(Games, LevelFlowScriptedWinsTest, ::testing::ValuesIn(Wins()), Name);

}  // namespace
}  // namespace minigame_test
