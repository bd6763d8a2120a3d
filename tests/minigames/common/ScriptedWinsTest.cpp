// Every game of the table, played to a win through the real level flow by its
// scripted player: the stages it reports, its in-level scores in order (the
// end-game score last), the finish delay it asks for, and what analytics saw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

struct ScriptedWin {
  GD::MiniGameTypes type;
  GD::LevelIDs level;
  int stages;
  std::vector<int> scores;
  float finishDelay;          // what the game asks for; the score feedback may hold the close longer
  int stagesAfterFinish = 0;  // stages a game reports after its finish call
};

std::string Name(const ::testing::TestParamInfo<ScriptedWin>& info) {
  return std::string(GD::ToString(info.param.type));
}

class LevelFlowScriptedWinsTest : public LevelFlowTest, public ::testing::WithParamInterface<ScriptedWin> {};

TEST_P(LevelFlowScriptedWinsTest, WinsWithItsStagesScoresAndFinishDelay) {
  const ScriptedWin& row = GetParam();
  ASSERT_TRUE(Boot(row.type, {row.level})) << "the level flow never started the game";
  auto player = PlayerOf(row.type);
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{row.stages - row.stagesAfterFinish});
  EXPECT_EQ(scores, row.scores);
  // The delayed call takes the delta of the frame it starts in.
  EXPECT_GE(finishDelay, row.finishDelay - FrameTime - 1e-4);
  EXPECT_LT(finishDelay, row.finishDelay + 1.5) << "only the score feedback may lengthen it";
  EXPECT_EQ(LevelGained(), 1);
  EXPECT_EQ(CountInAnalytics("GD_StageComplete"), row.stages);
  EXPECT_EQ(CountInAnalytics("GD_LevelComplete"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Games, LevelFlowScriptedWinsTest,
    ::testing::Values(ScriptedWin{GD::MiniGameTypes::BearTrap, GD::LevelIDs::AJa, 2, {100}, 1.0f},
                      ScriptedWin{GD::MiniGameTypes::CheckDraw, GD::LevelIDs::AOa, 1, {100}, 0.01f},
                      ScriptedWin{GD::MiniGameTypes::DentalTomography, GD::LevelIDs::AKa, 1, {100}, 0.01f},
                      ScriptedWin{GD::MiniGameTypes::EKGTest, GD::LevelIDs::Pa, 0, {100}, 1.5f},
                      ScriptedWin{GD::MiniGameTypes::EarWax, GD::LevelIDs::Ja, 0, {100}, 0.01f},
                      ScriptedWin{GD::MiniGameTypes::ElectricityGrounding, GD::LevelIDs::APa, 2, {100}, 0.01f},
                      ScriptedWin{GD::MiniGameTypes::HairImplant, GD::LevelIDs::Va, 3, {50, 50, 50, 50}, 2.0f},
                      ScriptedWin{GD::MiniGameTypes::EyeTest, GD::LevelIDs::Ka, 4, {50, 50, 100}, 1.0f},
                      ScriptedWin{GD::MiniGameTypes::FixMyVaricosis, GD::LevelIDs::Ha, 2, {100}, 0.01f},
                      ScriptedWin{GD::MiniGameTypes::AllergyAlchemist, GD::LevelIDs::AEa, 3, {50, 50, 50, 100}, 0.01f},
                      ScriptedWin{GD::MiniGameTypes::NailRepair, GD::LevelIDs::Oa, 3, {50, 50, 100}, 2.9f, 1},
                      ScriptedWin{GD::MiniGameTypes::NailRemove, GD::LevelIDs::Ga, 2, {50, 50, 100}, 0.6f},
                      ScriptedWin{GD::MiniGameTypes::MRIMachine, GD::LevelIDs::La, 2, {100}, 0.01f},
                      ScriptedWin{GD::MiniGameTypes::HeadLouse, GD::LevelIDs::AGa, 0, {100}, 4.0f},
                      ScriptedWin{GD::MiniGameTypes::MicroscopeTap, GD::LevelIDs::ADa, 0, {100}, 1.0f},
                      ScriptedWin{GD::MiniGameTypes::PieringHero, GD::LevelIDs::Xa, 0, {50, 50, 50, 100}, 0.01f},
                      ScriptedWin{GD::MiniGameTypes::NurseInterview, GD::LevelIDs::AAa, 3, {100}, 1.0f},
                      ScriptedWin{GD::MiniGameTypes::PimpleBuster, GD::LevelIDs::Da, 1, {100}, 2.5f},
                      ScriptedWin{GD::MiniGameTypes::LabColorSort, GD::LevelIDs::ASa, 0, {100}, 0.7f},
                      ScriptedWin{GD::MiniGameTypes::HedgehogAttack, GD::LevelIDs::AHa, 2, {100}, 0.01f},
                      ScriptedWin{GD::MiniGameTypes::HospitalBed, GD::LevelIDs::ABb, 0, {50, 100}, 1.6f},
                      ScriptedWin{GD::MiniGameTypes::HyperTension, GD::LevelIDs::Ya, 0, {100}, 0.01f},
                      ScriptedWin{GD::MiniGameTypes::IceHypotermia, GD::LevelIDs::ALa, 0, {100}, 1.5f}),
    Name);

}  // namespace
}  // namespace minigame_test
