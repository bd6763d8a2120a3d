// EKGtest's electrodes and tap stage driven by touches on the activated template.
#include <gtest/gtest.h>

#include "app/autoplay/EKGTestPlayer.h"
#include "minigames/ekg_test/RunnerHumanBehaviour.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Image.h"
#include "tests/minigames/ekg_test/EKGTestFixture.h"

namespace ekg_test {
namespace {

float Distance(engine::Vector3 a, engine::Vector3 b) { return glm::length(a - b); }

TEST_F(EKGTestTest, AnElectrodeOnAPointOfAnotherColourStaysFreeAndFliesBackWhenLetGo) {
  Start();
  auto& red = Electrode(ElectrodeColor::Red);
  const engine::Vector3 start = red.transform().position();
  DragOnto(red, Point(ElectrodeColor::Green));
  EXPECT_EQ(red.layer(), Game::FreeElectrodeLayer);
  // Time for the flight back to the start, which takes several frames after the release.
  StepSeconds(0.6);
  EXPECT_LT(Distance(red.transform().position(), start), 0.02f);
}

TEST_F(EKGTestTest, AnElectrodeSnapsOnWhileHeldAndTheReleaseLeavesItThere) {
  Start();
  auto& red = Electrode(ElectrodeColor::Red);
  DragOnto(red, Point(ElectrodeColor::Red), 30, false);
  ASSERT_EQ(red.layer(), Game::AttachedElectrodeLayer);
  // The release is reported in the screen's corner, far from the point, so an electrode still tied
  // to the finger would show up in the distance check.
  Touches().TouchUp(0, {0, 0});
  StepSeconds(0.5);
  EXPECT_LT(Distance(red.transform().position(), Point(ElectrodeColor::Red).transform().position()), 1e-3f);
  EXPECT_EQ(world.FindObjectOfType<Game::ElectrodeStageManager>()->ElectrodesAttached(), 1);

  // A touch on empty space moves nothing; a touch on a free electrode picks it up.
  auto& green = Electrode(ElectrodeColor::Green);
  const engine::Vector3 greenAt = green.transform().position();
  Touches().TouchDown(0, {1000, 1800});
  StepFrames();
  Touches().TouchMove(0, {900, 1700});
  StepSeconds(0.3);
  Touches().TouchUp(0, {900, 1700});
  StepFrames();
  EXPECT_LT(Distance(red.transform().position(), Point(ElectrodeColor::Red).transform().position()), 1e-3f);
  // Compared exactly, with no tolerance: an electrode that was not picked up must not have moved
  // at all.
  EXPECT_EQ(green.transform().position(), greenAt);
  DragOnto(green, Point(ElectrodeColor::Green));
  EXPECT_EQ(green.layer(), Game::AttachedElectrodeLayer);
}

TEST_F(EKGTestTest, TheLastElectrodeOpensTheTapStageAndTheBarWinsAtPoint922) {
  Start();
  EXPECT_EQ(world.Get<engine::QualityState>().skinWeights, engine::SkinWeights::FourBones);
  auto& bar = *world.Find(Scene::Bar)->GetComponent<engine::Image>();
  auto& ekg = *world.Find(Scene::Monitor)->GetComponent<Game::EkgBehaviour>();
  // Each drag also lifts its finger, so no touch is down when the tap stage opens.
  for (ElectrodeColor color : {ElectrodeColor::Red, ElectrodeColor::Green, ElectrodeColor::Yellow})
    DragOnto(Electrode(color), Point(color));
  // The beat power is the fill times 0.2 plus 0.035, so a fill of zero leaves 0.035.
  EXPECT_FLOAT_EQ(ekg._beatPower, 0.035f) << "an empty bar beats low";
  // The change to the treadmill view takes about a second. The prompt and the camera's place are
  // checked after it.
  StepSeconds(1.1);
  ASSERT_NE(world.Find(Scene::TapPrompt), nullptr) << "the prompt comes with the treadmill view";
  const engine::Vector3 cam = manager->MiniGameCamera()->transform().position();
  EXPECT_NEAR(cam.y, 3.6f, 1e-3);
  EXPECT_NEAR(cam.z, -5.77f, 1e-3);

  // Each tap adds its amount; each frame drains speed / 60.
  Touches().TouchDown(0, {540, 960});
  StepFrames();
  // The frame that takes the tap drains as well, so one drain is already missing from the added
  // amount.
  EXPECT_NEAR(bar.fillAmount(), settings.barAmount - settings.barSpeed / 60, 1e-5);
  Touches().TouchUp(0, {540, 960});
  StepFrames(2);
  // Three frames have drained by now: the one with the press and the two since.
  EXPECT_NEAR(bar.fillAmount(), settings.barAmount - 3 * settings.barSpeed / 60, 1e-5);
  // A round is one tap and two frames, so it gains barAmount less two drains. That gain must stay
  // above zero for the bar to reach the mark and the loop to end.
  while (!world.FindObjectOfType<Game::EKGTapTapBehaviour>()->IsCompleted()) {
    EXPECT_LT(bar.fillAmount(), 0.922f);
    Touches().TouchDown(0, {540, 960});
    StepFrames();
    Touches().TouchUp(0, {540, 960});
    StepFrames();
  }
  EXPECT_GE(bar.fillAmount(), 0.922f);
  EXPECT_LT(bar.fillAmount(), 1.0f) << "won before a full bar";
  // The same formula as for the empty bar: a fill of 0.95, for example, would give 0.19 + 0.035 =
  // 0.225.
  EXPECT_NEAR(ekg._beatPower, bar.fillAmount() * 0.2f + 0.035f, 1e-5);
  EXPECT_EQ(world.Find(Scene::TapPrompt), nullptr);
  StepSeconds(1.3);
  ASSERT_EQ(finishes.size(), 1u);
  // The test makes both deactivation calls itself. The skin weights, four bones during the game,
  // are back at two after them.
  manager->BeforeDeactivateMiniGame();
  manager->AfterDeactivateMinigame();
  EXPECT_EQ(world.Get<engine::QualityState>().skinWeights, engine::SkinWeights::TwoBones);
}

TEST_F(EKGTestTest, TheMonitorDrawsATraceEveryPeriodAndEachLivesFourSeconds) {
  Start();
  auto countTraces = [&] {
    int n = 0;
    for (auto* t : world.Find(Scene::Monitor)->transform().Find("TraceStart")->Children()) n += t != nullptr;
    return n;
  };
  EXPECT_EQ(countTraces(), 1);
  // One trace is there from the start and each period adds one, so two periods make three. The
  // extra 0.05 s makes sure the third has been drawn.
  StepSeconds(settings.beatFrequency * 2 + 0.05);
  EXPECT_EQ(countTraces(), 3);
  StepSeconds(4.0);
  // New traces keep coming while old ones go, so the count is that of the last four seconds. It
  // depends on beatFrequency, and another period would need another number here.
  EXPECT_EQ(countTraces(), 4) << "the oldest are gone after four seconds";
}

}  // namespace
}  // namespace ekg_test
