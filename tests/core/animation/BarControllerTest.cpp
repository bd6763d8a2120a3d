/*
 * Checks a bar whose logical fill rate changes at once while its image follows over several
 * frames. Each test sets or raises the rate, or shows the bar, then steps the world and compares
 * the image's fill and the state of the two animators. The fixture assigns the controller's
 * references by hand, so it needs no scene data.
 */
#include "core/animation/BarController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"

using namespace engine;
using Bar::BarController;

namespace {

constexpr float kDt = 0.05f;

// Holds one trigger and an idle state with no transition, so setting the trigger is recorded but
// leads to no other state.
std::shared_ptr<AnimatorController> TriggerController(const char* trigger) {
  auto c = std::make_shared<AnimatorController>(trigger);
  c->AddTrigger(trigger);
  c->AddState({.name = "Idle"});
  return c;
}

// The bar object holds the controller; the shown part sits below it.
struct BarFixture : ::testing::Test {
  World world;
  GameObject& barObject = world.CreateObject("Bar");
  GameObject& parent = world.CreateObject("BarParent", &barObject.transform());
  Animator& openAnimator = parent.AddComponent<Animator>(TriggerController("Open"));
  Image& fill = world.CreateObject("Fill", &parent.transform()).AddComponent<Image>();
  Animator& raiseAnimator = fill.gameObject().AddComponent<Animator>(TriggerController("Raise"));
  BarController& bar = barObject.AddComponent<BarController>();

  BarFixture() {
    bar._barParent = &parent;
    bar._animator = &openAnimator;
    bar._fillImage = &fill;
    bar._raiseAnimator = &raiseAnimator;
    // Starts the image at empty, the point from which the first fill animation runs.
    fill.SetFillAmount(0);
  }
};

}  // namespace

TEST_F(BarFixture, TwoIncreasesOfSevenTenthsFillTheBarToFull) {
  bar.IncreaseBar(0.7f);
  world.Step(kDt);
  bar.IncreaseBar(0.7f);
  // 0.7 + 0.7 is 1.4, clamped to 1. The rate is full already, while the image needs the frames
  // below.
  EXPECT_EQ(bar.FillRate(), 1.0f);
  world.StepSeconds(0.4, kDt);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
  EXPECT_EQ(raiseAnimator.CountCalls(AnimatorCallKind::SetTrigger, "Raise"), 2);
}

TEST_F(BarFixture, FillingIsClampedAndAnimatedFromWhereTheImageIs) {
  bar.SetBarFilling(0.6f);
  // Three frames in, the image must be strictly between its start and the target, which rules out
  // a jump.
  world.StepSeconds(0.15, kDt);
  const float halfway = fill.fillAmount();
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 0.6f);
  world.StepSeconds(0.3, kDt);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.6f);

  // Below the range, so the target becomes 0 and the image moves down from 0.6.
  bar.SetBarFilling(-2.0f);
  EXPECT_EQ(bar.FillRate(), 0.0f);
  world.Step(kDt);
  EXPECT_LT(fill.fillAmount(), 0.6f) << "the way down starts from the image's fill";
  world.StepSeconds(0.4, kDt);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
}

TEST_F(BarFixture, ANonNumberIsLoggedAndChangesNothing) {
  bar.SetBarFilling(0.5f);
  LogCapture log;
  bar.IncreaseBar(std::numeric_limits<float>::quiet_NaN());
  // Infinity is refused like NaN rather than clamped to 1, so the rate stays at 0.5.
  bar.SetBarFilling(std::numeric_limits<float>::infinity());
  EXPECT_EQ(bar.FillRate(), 0.5f);
  EXPECT_EQ(log.Count("ignored"), 2);
}

TEST_F(BarFixture, ShowOpensTheBarAndRetiresTheOpeningAnimatorAfterOneAndAHalfSeconds) {
  parent.SetActive(false);
  bar.Show();
  EXPECT_TRUE(parent.activeSelf());
  EXPECT_TRUE(openAnimator.WasTriggerSet("Open"));
  // 1.4 s and then 1.6 s bracket the 1.5 s delay without depending on the exact frame.
  world.StepSeconds(1.4, kDt);
  EXPECT_TRUE(openAnimator.enabled());
  world.StepSeconds(0.2, kDt);
  EXPECT_FALSE(openAnimator.enabled());

  bar.Hide();
  EXPECT_FALSE(parent.activeSelf());
}

TEST_F(BarFixture, TheOpeningAnimatorWaitsOnScaledTime) {
  bar.Show();
  world.Time().timeScale = 0.5f;
  // At half speed 2 s count as 1 s, short of 1.5 s; with 1.1 s more the total is 3.1 s, or 1.55 s
  // scaled.
  world.StepSeconds(2.0, kDt);
  EXPECT_TRUE(openAnimator.enabled());
  world.StepSeconds(1.1, kDt);
  EXPECT_FALSE(openAnimator.enabled());
}
