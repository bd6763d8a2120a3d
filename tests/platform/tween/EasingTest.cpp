/*
 * Pins the shape of the easing functions and of the key-based AnimationCurve by evaluating them
 * directly, without a world or a running tween. Eases are compared at points that can be worked
 * out by hand and at both ends of their range. Curves are checked between their keys, outside them
 * and while keys are added.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/AnimationCurve.h"

using namespace engine;

namespace {

struct EaseCase {
  EaseType type;
  float t;
  float expected;
};

}  // namespace

TEST(Easing, KnownValues) {
  // The points are chosen for short arithmetic. InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625 and
  // mirrors to 0.9375 at 0.75; OutExpo at 0.5 is 1 - 2^-5; InCirc at 0.6 is 1 - sqrt(1 - 0.36) =
  // 0.2.
  const EaseCase cases[] = {
      {EaseType::Linear, 0.3f, 0.3f},
      {EaseType::InQuad, 0.5f, 0.25f},
      {EaseType::OutQuad, 0.5f, 0.75f},
      {EaseType::InOutCubic, 0.25f, 0.0625f},
      {EaseType::InOutCubic, 0.75f, 0.9375f},
      {EaseType::InQuint, 0.5f, 0.03125f},
      {EaseType::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
      {EaseType::OutExpo, 0.5f, 0.96875f},
      {EaseType::InCirc, 0.6f, 0.2f},
      {EaseType::InBack, 0.5f, -0.0876975f},      // dips below the start
      {EaseType::OutBounce, 1.0f / 2.75f, 1.0f},  // first landing
      {EaseType::OutElastic, 0.1f, 1.25f},        // overshoots early
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(Ease(c.type, c.t), c.expected, 1e-5f) << EaseName(c.type) << " at " << c.t;
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyOnItsEndValue) {
  // Walks the enum by number up to and including Curve, so a type placed after Curve would not be
  // covered.
  for (int i = 0; i <= static_cast<int>(EaseType::Curve); ++i) {
    const auto type = static_cast<EaseType>(i);
    // Punch and Shake swing out and come back, so they end at 0 where the others end at 1. The
    // comparison is exact, because a small error here would leave a finished value beside its
    // target.
    const bool returns = type == EaseType::Punch || type == EaseType::Shake;
    EXPECT_EQ(Ease(type, 0.0f), 0.0f) << EaseName(type);
    EXPECT_EQ(Ease(type, 1.0f), returns ? 0.0f : 1.0f) << EaseName(type);
    EXPECT_EQ(Ease(type, 7.0f), Ease(type, 1.0f)) << EaseName(type) << " clamps its input";
  }
  EXPECT_GT(Ease(EaseType::Punch, 0.15f), 0.5f);  // it does move in between
}

TEST(AnimationCurve, HermiteAndLinearSegments) {
  const AnimationCurve flat = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
  // With s = 0.25 this is 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);  // slow start: 3s^2 - 2s^3

  AnimationCurve peak{{0, 0}, {0.5f, 1}, {1, 0}};
  peak.SetLinearTangents();
  EXPECT_FLOAT_EQ(peak.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(peak.Evaluate(0.75f), 0.5f);

  EXPECT_FLOAT_EQ(peak.Evaluate(-1.0f), 0.0f);  // held outside the keys
  EXPECT_FLOAT_EQ(peak.Evaluate(2.0f), 0.0f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);

  // Infinite tangents towards each other make the segment a step: the value stays 2 until the next
  // key, where a straight line would have reached 4.7 at 0.9.
  AnimationCurve step{{0, 2, 0, INFINITY}, {1, 5, INFINITY, 0}};
  EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 2.0f);
}

TEST(AnimationCurve, KeysStaySortedAndAKeyAtTheSameTimeReplaces) {
  AnimationCurve c;
  // Added out of order and with time 1 twice: two keys remain, sorted by time, and the later value
  // 4 replaces 10.
  c.AddKey(1, 10);
  c.AddKey(0, 0);
  c.AddKey(1, 4);
  ASSERT_EQ(c.Keys().size(), 2u);
  EXPECT_EQ(c.Keys()[0].time, 0.0f);
  EXPECT_EQ(c.Keys()[1].value, 4.0f);
}
