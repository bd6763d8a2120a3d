// The spline stand-in: arc-length percents on a bent path in world space, a
// tube's clip range, and a follower carried inside its range.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "platform/spline/SplineTube.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;
using engine::spline::SplineFollower;
using engine::spline::SplinePath;
using engine::spline::SplineTube;

// Compares each component with a tolerance of 1e-4, since positions on a path come out of
// divisions and square roots.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class SplineTest : public clinic::testing::TestWorld {
 protected:
  // An L of length 7: 3 along x, then 4 along y, moved to (10, 0, 0).
  SplinePath& path = world.CreateObject("Path").AddComponent<SplinePath>();

  // The member path is already created when this body runs. The points are local to the path's
  // object, so moving the object shifts what is measured without touching them.
  SplineTest() {
    path.points = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    path.transform().SetPosition({10, 0, 0});
  }
};

TEST_F(SplineTest, PercentsAreShareOfTheArcLengthInWorldSpace) {
  EXPECT_FLOAT_EQ(path.Length(), 7.0f);
  struct Case {
    double percent;
    Vector3 position, direction;
  };
  // Percents count length, not points: 5/7 is 5 units along, which is the whole first leg of 3 and
  // then 2 up the second, at (13, 2, 0). Values below 0 or above 1 are held at the ends, where the
  // direction is that of the first or last leg.
  for (const Case& c :
       {Case{0.0, {10, 0, 0}, {1, 0, 0}}, Case{1.5 / 7, {11.5f, 0, 0}, {1, 0, 0}}, Case{5.0 / 7, {13, 2, 0}, {0, 1, 0}},
        Case{1.0, {13, 4, 0}, {0, 1, 0}}, Case{-2.0, {10, 0, 0}, {1, 0, 0}}, Case{3.0, {13, 4, 0}, {0, 1, 0}}}) {
    SCOPED_TRACE(c.percent);
    ExpectNear(path.EvaluatePosition(c.percent), c.position);
    ExpectNear(path.EvaluateDirection(c.percent), c.direction);
  }
  // Travel takes a distance in units and returns a percent: 5 units from the start give 5/7, one
  // unit back gives 4/7, and running past the end stops at 1.
  EXPECT_NEAR(path.Travel(0.0, 5.0f), 5.0 / 7, 1e-6);
  EXPECT_NEAR(path.Travel(5.0 / 7, -1.0f), 4.0 / 7, 1e-6);
  EXPECT_EQ(path.Travel(0.5, 100.0f), 1.0);
  EXPECT_NEAR(path.Project({14, 2, 0}), 5.0 / 7, 1e-6) << "nearest to the second leg";

  path.transform().SetPosition({0, 0, 0});  // a moved path is measured where it now is
  ExpectNear(path.EvaluatePosition(1.0), {3, 4, 0});
}

TEST_F(SplineTest, PathsWithoutLengthAnswerWithoutDividing) {
  // Two equal points give a length of zero, by which a percent cannot be computed. Travel then
  // returns the percent it was given, Project returns 0 and the direction is zero. With no points
  // at all, the position is that of the path's object.
  path.points = {{1, 1, 1}, {1, 1, 1}};
  EXPECT_EQ(path.Length(), 0.0f);
  ExpectNear(path.EvaluatePosition(0.5), {11, 1, 1});
  ExpectNear(path.EvaluateDirection(0.5), {0, 0, 0});
  EXPECT_EQ(path.Travel(0.4, 1.0f), 0.4);
  EXPECT_EQ(path.Project({0, 0, 0}), 0.0);
  path.points.clear();
  ExpectNear(path.EvaluatePosition(0.5), {10, 0, 0});
}

TEST_F(SplineTest, TubeShowsItsClipRangeHeldOnThePath) {
  SplineTube& tube = world.CreateObject("Tube").AddComponent<SplineTube>();
  tube.spline = &path;
  EXPECT_FLOAT_EQ(tube.VisibleLength(), 7.0f);
  // The start is held at 0, so half of 7 units is visible.
  tube.SetClipRange(-1.0, 0.5);
  EXPECT_EQ(tube.ClipFrom(), 0.0);
  EXPECT_FLOAT_EQ(tube.VisibleLength(), 3.5f);
  // A range given from high to low keeps its extent: 0.8 to 0.3 is half the path, again 3.5 units.
  tube.SetClipRange(0.8, 0.3);  // drawn backwards
  EXPECT_FLOAT_EQ(tube.VisibleLength(), 3.5f);
}

TEST_F(SplineTest, FollowerTravelsAtItsSpeedAndSaysOnceWhenItArrives) {
  SplineFollower& follower = world.CreateObject("Roll").AddComponent<SplineFollower>();
  follower.spline = &path;
  follower.followSpeed = 3.5f;  // half the path a second
  int arrivals = 0;
  follower.onEndReached.Add([&] { ++arrivals; });
  StepSeconds(1.0);
  EXPECT_NEAR(follower.Percent(), 0.5, 0.02);
  // Three seconds at 3.5 units would make 10.5, well past the 7 there are. The follower has been
  // at the end for about a second by now, and the single arrival shows that resting there does not
  // report again.
  StepSeconds(2.0);
  EXPECT_EQ(follower.Percent(), 1.0);
  ExpectNear(follower.transform().position(), {13, 4, 0});
  EXPECT_EQ(arrivals, 1);

  // Backwards, at one whole path a second. The new range pulls the follower from 1.0 to 0.75 at
  // once; the half path down to 0.25 takes half a second, and reaching that lower end counts as
  // the second arrival.
  follower.followSpeed = -7.0f;
  follower.SetClipRange(0.25, 0.75);
  EXPECT_EQ(follower.Percent(), 0.75) << "held inside the new range";
  StepSeconds(1.0);
  EXPECT_EQ(follower.Percent(), 0.25);
  EXPECT_EQ(arrivals, 2);

  follower.follow = false;
  // The object is moved by the call itself, with following off and no frame stepped.
  follower.SetClipRange(0.6, 0.6);  // parked
  ExpectNear(follower.transform().position(), path.EvaluatePosition(0.6));
}

}  // namespace
