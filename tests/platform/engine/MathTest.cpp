/*
 * Checks the engine's maths with hand-worked values: Euler angles and quaternions first, then
 * scalar helpers, damping, vectors and colours. Angles are in degrees throughout. Rotations are
 * compared as rotations, since one rotation has two quaternions and many angle triples, while
 * single angles are compared on the circle. Most tests call pure functions, but the damping tests
 * pass the same velocity variable back into each call, so their steps depend on order.
 */
#include "platform/engine/Math.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The tolerance is absolute and applies to each axis by itself, so a failure names the axis and
// long vectors get no extra slack.
void ExpectVecNear(Vector3 actual, Vector3 expected, float tol = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// Same rotation: q and -q are one rotation.
void ExpectSameRotation(Quaternion a, Quaternion b, float tolDegrees = 1e-2f) {
  // A NaN angle fails here too, because NaN is never less than the tolerance.
  EXPECT_LT(Angle(a, b), tolDegrees) << "a=(" << a.w << "," << a.x << "," << a.y << "," << a.z << ") b=(" << b.w << ","
                                     << b.x << "," << b.y << "," << b.z << ")";
}

// Difference of two angles on the circle, in [0, 180].
float CircularDiff(float a, float b) { return std::abs(DeltaAngle(a, b)); }

TEST(MathEuler, SingleAxisRotationsFollowTheLeftHandedYUpConvention) {
  struct Case {
    Vector3 euler, input, expected;
  };
  const std::vector<Case> cases = {
      {{0, 90, 0}, kForward, kRight},  // yaw right
      {{90, 0, 0}, kForward, kDown},   // pitch down
      {{-90, 0, 0}, kForward, kUp},    // pitch up
      {{0, 0, 90}, kRight, kUp},       // roll
      {{0, 180, 0}, kForward, kBack}, {{0, -90, 0}, kRight, kForward},
  };
  // Each case turns one basis vector by one axis only, so a wrong sign or handedness shows up as a
  // wrong basis vector.
  for (const auto& c : cases) ExpectVecNear(Euler(c.euler) * c.input, c.expected);
}

TEST(MathEuler, AppliesZThenXThenY) {
  const Vector3 e{30, 40, 50};
  // A quaternion product applies its rightmost factor first, so this rolls by 50, pitches by 30
  // and then yaws by 40. Three unequal angles make a swapped pair visible.
  const Quaternion expected = AngleAxis(40, kUp) * AngleAxis(30, kRight) * AngleAxis(50, kForward);
  ExpectSameRotation(Euler(e), expected, 1e-3f);
  // A different order gives a different rotation, so the test above is not vacuous.
  const Quaternion xyz = AngleAxis(30, kRight) * AngleAxis(40, kUp) * AngleAxis(50, kForward);
  EXPECT_GT(Angle(Euler(e), xyz), 1.0f);
  // Roll 90 then yaw 90: right -> up -> up. Yaw first would send right to back.
  ExpectVecNear(Euler(0, 90, 90) * kRight, kUp);
  // Pitch 90 then yaw 90: up -> forward -> right. Yaw first would end at forward.
  ExpectVecNear(Euler(90, 90, 0) * kUp, kRight);
}

TEST(MathEuler, EulerAnglesReadsBackTheAnglesModulo360) {
  const std::vector<Vector3> table = {
      {0, 0, 0},      {10, 20, 30},   {-10, -20, -30}, {45, 180, 270},     {89, 10, 20},    {-89, 350, 5},
      {0, 359.5f, 0}, {30, 720, -45}, {89.9f, 30, 20}, {-89.9f, 200, 100}, {80, -170, 170}, {5, 0, 359},
  };
  // Every pitch here lies strictly between -90 and 90, where yaw and roll are unique up to full
  // turns. Only there can the angles be compared one by one.
  for (const Vector3& v : table) {
    const Vector3 back = EulerAngles(Euler(v));
    SCOPED_TRACE(::testing::Message() << "v=(" << v.x << "," << v.y << "," << v.z << ") back=(" << back.x << ","
                                      << back.y << "," << back.z << ")");
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
      // The result is in [0, 360) while the input need not be. An input of -10 reads back as 350,
      // a plain difference of 360 but 0 on the circle, and a yaw of 720 reads back as 0.
      EXPECT_LT(CircularDiff(back[i], v[i]), 0.05f);
    }
  }
}

TEST(MathEuler, AtAndBeyondThePoleTheRotationSurvivesTheRoundTrip) {
  // x outside [-90, 90] and x at the pole have other angle triples for the same rotation.
  const std::vector<Vector3> table = {
      {90, 0, 0},  {90, 30, 20},  {-90, 45, -10}, {89.999f, 12, 34}, {90.001f, 12, 34},
      {120, 0, 0}, {180, 30, 60}, {270, 10, 10},  {-90, 0, 0},       {269.9999f, 80, 3},
  };
  for (const Vector3& v : table) {
    const Vector3 back = EulerAngles(Euler(v));
    SCOPED_TRACE(::testing::Message() << "v=(" << v.x << "," << v.y << "," << v.z << ") back=(" << back.x << ","
                                      << back.y << "," << back.z << ")");
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(std::isfinite(back[i]));
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // Only the rotation is compared, not the angles: pitch 120 with no yaw or roll is the same
    // rotation as pitch 60, yaw 180, roll 180.
    ExpectSameRotation(Euler(back), Euler(v), 0.02f);
  }
  // At the pole the roll folds into the yaw (y - z looking down, y + z looking up) and reads 0.
  struct Pole {
    Vector3 in, out;
  };
  // With yaw 30 and roll 20, looking down gives yaw 30 - 20 = 10, and looking up gives 30 + 20 =
  // 50 with pitch -90 read as 270. Pitch 90.0005 is just past the pole and must still read as yaw
  // 5, not flip to yaw 185 with roll 180.
  for (const Pole& p : {Pole{{90, 30, 0}, {90, 30, 0}}, Pole{{90, 30, 20}, {90, 10, 0}},
                        Pole{{-90, 30, 20}, {270, 50, 0}}, Pole{{90.0005f, 5, 0}, {90, 5, 0}}}) {
    const Vector3 back = EulerAngles(Euler(p.in));
    for (int i = 0; i < 3; ++i) EXPECT_LT(CircularDiff(back[i], p.out[i]), 1e-2f) << p.in[i] << " axis " << i;
  }
}

TEST(MathRotation, LookRotationPointsForwardAndKeepsUp) {
  ExpectSameRotation(LookRotation(kForward), kIdentity);
  ExpectSameRotation(LookRotation(kRight), Euler(0, 90, 0));
  const Vector3 dir = glm::normalize(Vector3{1, -2, 3});
  const Quaternion q = LookRotation(dir);
  ExpectVecNear(q * kForward, dir);
  EXPECT_NEAR(glm::dot(q * kRight, kUp), 0.0f, 1e-5f);  // no roll
  // A level right axis also fits an upside-down pose, so the up axis must be checked as well.
  EXPECT_GT((q * kUp).y, 0.0f);
  // Degenerate inputs stay finite.
  ExpectSameRotation(LookRotation(kZero), kIdentity);
  // Looking straight up or down leaves the roll undetermined, so only the forward direction is
  // checked.
  ExpectVecNear(LookRotation(kUp) * kForward, kUp);
  ExpectVecNear(LookRotation(kDown) * kForward, kDown);
  // Opposite vectors have no single rotation axis. Any half turn across them will do, so only the
  // end direction is tested.
  ExpectVecNear(FromToRotation(kForward, kBack) * kForward, kBack);
}

TEST(MathRotation, SlerpRotateTowardsAndAngle) {
  const Quaternion a = kIdentity, b = Euler(0, 90, 0);
  EXPECT_NEAR(Angle(a, b), 90.0f, 1e-3f);
  EXPECT_NEAR(Angle(b, -b), 0.0f, 1e-3f);  // same rotation, opposite sign
  ExpectSameRotation(Slerp(a, b, 0.5f), Euler(0, 45, 0));
  ExpectSameRotation(Slerp(a, b, 2.0f), b);  // clamped
  ExpectSameRotation(Slerp(a, b, -1.0f), a);
  // Without the clamp, t = 2 carries the 90 degree turn on to 180.
  ExpectSameRotation(SlerpUnclamped(a, b, 2.0f), Euler(0, 180, 0));
  // Takes the short way even when handed the far sign.
  ExpectSameRotation(Slerp(a, -b, 0.5f), Euler(0, 45, 0));
  // The third argument is the largest turn in degrees. A limit of 30 stops a third of the way, and
  // 200 exceeds the 90 that remain, so the result is the target itself.
  ExpectSameRotation(RotateTowards(a, b, 30.0f), Euler(0, 30, 0));
  ExpectSameRotation(RotateTowards(a, b, 200.0f), b);
  // The axis has length 5, which must not affect the turn.
  ExpectVecNear(AngleAxis(90, Vector3{0, 5, 0}) * kForward, kRight);
}

TEST(MathScalar, RoundToIntIsHalfToEven) {
  struct Case {
    float in;
    int out;
  };
  // Ties go to the even neighbour on both sides of zero: 2.5 gives 2 but 3.5 gives 4. Values
  // beyond int saturate at its limits and NaN gives 0, where a plain cast would be undefined
  // behaviour.
  const std::vector<Case> cases = {
      {2.5f, 2},
      {3.5f, 4},
      {-2.5f, -2},
      {-3.5f, -4},
      {0.5f, 0},
      {1.5f, 2},
      {-0.5f, 0},
      {2.4f, 2},
      {2.6f, 3},
      {-2.6f, -3},
      {0.0f, 0},
      {1e10f, 2147483647},
      {-1e10f, -2147483647 - 1},
      {std::nanf(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
  // Floor goes towards minus infinity, so -0.5 gives -1, where a cast to int would give 0.
  EXPECT_EQ(FloorToInt(-0.5f), -1);
  EXPECT_EQ(CeilToInt(-0.5f), 0);
  EXPECT_EQ(FloorToInt(2.0f), 2);
  EXPECT_EQ(CeilToInt(2.0001f), 3);
}

TEST(MathScalar, WrappingAndAngles) {
  EXPECT_FLOAT_EQ(Repeat(7.5f, 5), 2.5f);
  // A negative input wraps up into the range: -1 + 5 = 4, where fmod would keep -1.
  EXPECT_FLOAT_EQ(Repeat(-1.0f, 5), 4.0f);
  // The value climbs to 5 and spends the remaining 2 coming back, which gives 3.
  EXPECT_FLOAT_EQ(PingPong(7.0f, 5), 3.0f);
  EXPECT_FLOAT_EQ(PingPong(3.0f, 5), 3.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20.0f);
  // A half turn can go either way; the tie reads as +180.
  EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180.0f);
  // The result is not wrapped: 350 plus half of the 20 degree gap gives 360, not 0.
  EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 9), 1.0f);
  // Equal ends would divide by zero, so the fraction is 0 whatever the value.
  EXPECT_FLOAT_EQ(InverseLerp(2, 2, 9), 0.0f);
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.001f));
  // Near zero a purely relative tolerance would shrink with the values, so this needs an absolute
  // floor.
  EXPECT_TRUE(Approximately(0.0f, 1e-7f));
}

TEST(MathScalar, SmoothDampConvergesWithoutOvershoot) {
  struct Case {
    float from, to, smoothTime, dt, maxSpeed;
  };
  // Besides plain rises and falls, these cover a frame five times the smoothing time, a speed
  // limit, a zero smoothing time and a start already on the target.
  const std::vector<Case> cases = {
      {0, 10, 0.3f, 1.0f / 60, kInfinity}, {10, 0, 0.3f, 1.0f / 60, kInfinity}, {0, 10, 0.1f, 0.5f, kInfinity},
      {0, 1, 1.0f, 1.0f / 30, kInfinity},  {-5, 5, 0.2f, 0.02f, 4.0f},          {0, 10, 0.0f, 1.0f / 60, kInfinity},
      {3, 3, 0.3f, 1.0f / 60, kInfinity},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to << " st=" << c.smoothTime << " dt=" << c.dt);
    float x = c.from, v = 0.0f;
    // Multiplying by the direction lets one pair of checks serve rising and falling cases.
    const float dir = c.to >= c.from ? 1.0f : -1.0f;
    float prev = x;
    for (int i = 0; i < 2000; ++i) {
      x = SmoothDamp(x, c.to, v, c.smoothTime, c.dt, c.maxSpeed);
      EXPECT_LE((x - c.to) * dir, 1e-5f) << "overshoot at step " << i;
      EXPECT_GE((x - prev) * dir, -1e-6f) << "moved backwards at step " << i;
      if (c.maxSpeed < kInfinity) {
        // A limit of 4 at 0.02 per step allows 0.08 of movement, plus one percent for rounding.
        EXPECT_LE(std::abs(x - prev), c.maxSpeed * c.dt * 1.01f);
      }
      prev = x;
    }
    EXPECT_NEAR(x, c.to, 1e-3f);
  }
}

TEST(MathScalar, SmoothDampLandsOnTargetWhenVelocityWouldCarryItPast) {
  // A speed of 100 over 0.1 would cover about 10 units where only 0.1 is left. The step must end
  // exactly on the target and clear the velocity, or the next step would carry on past it.
  float v = 100.0f;
  const float x = SmoothDamp(9.9f, 10.0f, v, 0.3f, 0.1f);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FLOAT_EQ(v, 0.0f);
  // A zero frame changes nothing and never divides by zero.
  v = 2.0f;
  EXPECT_FLOAT_EQ(SmoothDamp(1.0f, 1.0f, v, 0.3f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(v, 2.0f);
}

TEST(MathVector, SmoothDampVectorConvergesAndRespectsMaxSpeed) {
  Vector3 x{0, 0, 0}, v{0, 0, 0};
  const Vector3 target{3, 4, 0};
  Vector3 prev = x;
  for (int i = 0; i < 600; ++i) {
    x = SmoothDamp(x, target, v, 0.25f, 1.0f / 60, 2.0f);
    EXPECT_LE(Distance(x, prev), 2.0f / 60 * 1.01f);
    // The start is the origin, so the target is also the direction of travel and a positive dot
    // product means it was passed.
    EXPECT_LE(glm::dot(x - target, target), 1e-4f);  // never beyond the target
    prev = x;
  }
  ExpectVecNear(x, target, 1e-3f);
}

TEST(MathVector, SlerpInterpolatesDirectionAndLength) {
  // The direction turns halfway, to 45 degrees, while the length is averaged separately: (1 + 3) /
  // 2 = 2.
  ExpectVecNear(Slerp(kForward, kRight * 3.0f, 0.5f), glm::normalize(Vector3{1, 0, 1}) * 2.0f);
  ExpectVecNear(Slerp(kForward, kRight, 2.0f), kRight);  // clamped
  const Vector3 half = Slerp(kForward, kBack, 0.5f);     // opposite: some perpendicular
  EXPECT_NEAR(glm::length(half), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(half, kForward), 0.0f, 1e-5f);
  // A zero vector has no direction, so the other one supplies it and the length is (0 + 2) / 2 =
  // 1.
  ExpectVecNear(Slerp(kZero, kUp * 2.0f, 0.5f), kUp);
}

TEST(MathVector, AnglesAndProjections) {
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(kRight, kForward, kUp), -90.0f, 1e-4f);
  EXPECT_NEAR(Angle(kForward, kBack), 180.0f, 1e-4f);
  EXPECT_EQ(Angle(kZero, kUp), 0.0f);
  ExpectVecNear(Cross(kRight, kUp), kForward);  // standard cross product
  // The normal has length 4, which must cancel out: only the y part is removed. A zero normal in
  // the next check removes nothing.
  ExpectVecNear(ProjectOnPlane({1, 2, 3}, kUp * 4.0f), {1, 0, 3});
  ExpectVecNear(ProjectOnPlane({1, 2, 3}, kZero), {1, 2, 3});
  ExpectVecNear(MoveTowards(Vector3{0, 0, 0}, Vector3{0, 0, 10}, 4.0f), {0, 0, 4});
  ExpectVecNear(MoveTowards(Vector3{0, 0, 0}, Vector3{0, 0, 1}, 4.0f), {0, 0, 1});
}

TEST(MathColor, LerpEqualityAndConstants) {
  EXPECT_EQ(Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(Lerp(Color::clear, Color::red, 2.0f), Color::red);
  // Colour equality has a tolerance: 1e-7 is within it and 0.01 is not.
  EXPECT_EQ(Color::white, (Color{1, 1, 1, 1.0f + 1e-7f}));
  EXPECT_NE(Color::white, (Color{1, 1, 1, 0.99f}));
  EXPECT_EQ(Color{}.a, 1.0f);
}

}  // namespace
}  // namespace engine
