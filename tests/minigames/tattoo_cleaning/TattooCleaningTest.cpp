// TattooCleaning: the foam stage that ends once with all points but one (and
// never again for a late point), the eraser that a finger already down turns
// on as it arrives, the glow fade a new press stops, and the tilts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/PlayerFinger.h"
#include "minigames/tattoo_cleaning/EreaserDeviceAnim.h"
#include "minigames/tattoo_cleaning/TattoCleaningMiniGameManager.h"
#include "minigames/tattoo_cleaning/TattooCleaningStages.h"
#include "minigames/tattoo_cleaning/TattooCleaningTemplate.h"
#include "minigames/tattoo_cleaning/TattooTools.h"
#include "platform/engine/Transform.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace tattoo_cleaning_test {
namespace {

namespace TC = MiniGames::TattooCleaning_Minigame;
namespace Game = TC::TattooCleaningScripts;
namespace Names = TC::TattooCleaningNames;
using clinic::autoplay::PlayerFinger;

class TattooCleaningTest : public clinic::testing::HostedGameFixture<Game::TattoCleaningMiniGameManager> {
 protected:
  TC::TattooCleaningSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::TattooCleaning,
                             TC::TattooCleaningTemplate(settings));
  }
  engine::GameObject& Object(std::string_view name) {
    engine::GameObject* object = PlayerFinger::FindUnder(*root, name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  // Each foam point's report, raised as the point does at its quota.
  void Report(int point) {
    Object(std::string(Names::FoamPointPrefix) + std::to_string(point))
        .GetComponent<Game::BubbleTriggerPoint>()
        ->OnBubbleTriggered.Raise();
  }
  // The foam and rubbing stages over as their handlers end them, the eraser on its way.
  void SkipToEraser() {
    for (std::size_t i = 0; i < settings.foamPoints.size(); ++i) Report(static_cast<int>(i));
    ASSERT_TRUE(RunUntil([&] { return Object(Names::Hand).activeSelf(); }, 5));
    Run(1.0);
    Find<Game::DoctorHandStageManager>().EndStage();
    ASSERT_TRUE(RunUntil([&] { return Object(Names::Eraser).activeSelf(); }, 5));
  }
  Game::EreaserDeviceController& Eraser() {
    return *Object(Names::Eraser).GetComponent<Game::EreaserDeviceController>();
  }
  EreaserDeviceAnim& Device() { return *Object(Names::EraserDevice).GetComponent<EreaserDeviceAnim>(); }
};

struct FoamCase {
  int points;
  int reportsToEnd;
};

class FoamStageTest : public TattooCleaningTest, public ::testing::WithParamInterface<FoamCase> {};

TEST_P(FoamStageTest, EndsOnceWithAllPointsButOneAndALateReportEndsNothing) {
  const FoamCase c = GetParam();
  settings.foamPoints.assign(static_cast<std::size_t>(c.points), {0.0f, 0.0f});
  Start();
  Run(1.0);  // the spray is in
  auto& stage = Find<Game::SprayingStageManager>();
  int ends = 0;
  stage.OnStageCompleted.Add([&] { ++ends; });
  for (int i = 0; i < c.reportsToEnd - 1; ++i) Report(i);
  Run(3.0);
  EXPECT_EQ(ends, 0) << "one point short of the end";

  Report(c.reportsToEnd - 1);
  // A late point, and one reporting twice, after the count has been reached.
  for (int i = c.reportsToEnd; i < c.points; ++i) Report(i);
  Report(0);
  Run(1.9);
  EXPECT_EQ(ends, 0) << "the stage ends 2 s after its count";
  Run(0.2);
  EXPECT_EQ(ends, 1);
  Run(3.0);
  EXPECT_EQ(ends, 1) << "the rubbing starts once";
  EXPECT_TRUE(Object(Names::Hand).activeSelf());
  EXPECT_FALSE(Object(Names::Spray).activeSelf()) << "the spray has left";
}

INSTANTIATE_TEST_SUITE_P(Points, FoamStageTest, ::testing::Values(FoamCase{5, 4}, FoamCase{1, 1}, FoamCase{3, 2}));

TEST_F(TattooCleaningTest, AFingerAlreadyDownTurnsTheEraserOnAsItArrives) {
  Start();
  SkipToEraser();
  Down(ScreenCentre());
  Frame();
  EXPECT_FALSE(Device()._animating) << "still on its way in";
  Run(0.6);
  EXPECT_TRUE(Device()._animating);
  EXPECT_TRUE(Device().animator->enabled());
}

TEST_F(TattooCleaningTest, PressingAgainWhileTheGlowFadesStopsTheFade) {
  Start();
  SkipToEraser();
  Run(0.6);
  Down(ScreenCentre());
  Frame();
  ASSERT_TRUE(Device()._animating);
  Up(ScreenCentre());
  Run(0.1);
  const float fading = Device().sr1->color.a;
  EXPECT_LT(fading, 1.0f);
  EXPECT_FALSE(Device().animator->enabled());
  Down(ScreenCentre());
  Run(0.5);
  EXPECT_FLOAT_EQ(Device().sr1->color.a, fading) << "the fade was cancelled";
  EXPECT_TRUE(Device().animator->enabled());
}

TEST_F(TattooCleaningTest, TheSprayTiltsFromItsFirstFrameAndTheHandNeverTilts) {
  Start();
  Frame();
  Frame();
  // Left of its bounds on its way in, the spray leans at its first axis' low end.
  EXPECT_NEAR(Object(Names::Spray).transform().eulerAngles().y, 360.0f + settings.sprayDrag._rotationValuesX.minClamp,
              1e-3);
  for (std::size_t i = 0; i < settings.foamPoints.size(); ++i) Report(static_cast<int>(i));
  ASSERT_TRUE(RunUntil([&] { return Object(Names::Hand).activeSelf(); }, 5));
  DragsFromCentre({{60, 0}, {0, 60}, {-120, -60}});
  Run(1.0);
  const engine::Vector3 angles = Object(Names::Hand).transform().eulerAngles();
  EXPECT_EQ(angles, engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(TattooCleaningTest, TheEraserTiltsWithItsPlace) {
  Start();
  SkipToEraser();
  Run(0.6);
  const engine::Vector3 p = Object(Names::Eraser).transform().position();
  const auto& e = Eraser();
  const float fx = (p.x - e._xMin) / (e._xMax - e._xMin);
  const float fy = (p.y - e._yMin) / (e._yMax - e._yMin);
  const engine::Vector3 expected{
      e._rotationValuesY.minClamp - 90.0f + (e._rotationValuesY.maxClamp - e._rotationValuesY.minClamp) * fy,
      e._rotationValuesX.minClamp + (e._rotationValuesX.maxClamp - e._rotationValuesX.minClamp) * fx, -188.0f};
  const engine::Quaternion want = engine::Euler(expected);
  const engine::Quaternion got = Object(Names::Eraser).transform().rotation();
  EXPECT_NEAR(std::abs(glm::dot(want, got)), 1.0f, 1e-4);
}

}  // namespace
}  // namespace tattoo_cleaning_test
