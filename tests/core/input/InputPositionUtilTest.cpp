// Screen positions turned into points on axis-aligned planes through real camera
// rays; parallel rays and overflowing results are no hit.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/input/GenericInputHandler.h"
#include "core/input/InputPositionUtil.h"
#include "tests/core/input/TouchScene.h"

using namespace touch_test;
using MiniGameSystem::Utilities::InputPositionUtil;

namespace {

// Names the axis whose coordinate is fixed at planeValue: Y is a floor at that height, Z a depth
// plane and X a side plane.
enum class Plane { Y, Z, X };

// The rows fill these fields by position, so a change in their order has to be carried through the
// whole table.
struct PlaneCase {
  const char* name;
  engine::Vector3 cameraPosition;
  // In degrees: {90, 0, 0} turns the camera from +Z to straight down.
  engine::Vector3 cameraEuler;
  bool orthographic;
  Plane plane;
  float planeValue;
  // Where the touch is: the screen point of this world point, or the screen centre.
  std::optional<engine::Vector3> touchOver;
  std::optional<engine::Vector3> expected;  // nullopt: no hit
};

// Lets a failing row be reported by its name.
void PrintTo(const PlaneCase& c, std::ostream* os) { *os << c.name; }

struct PlaneMeeting : ::testing::TestWithParam<PlaneCase> {};

// The function without a suffix is the one for the Y plane. X is handled by the default branch, so
// that every path returns a value.
std::optional<engine::Vector3> Meet(const PlaneCase& c, engine::Vector2 screen, const engine::Camera& cam) {
  switch (c.plane) {
    case Plane::Y:
      return InputPositionUtil::ScreenToWorldPosition(screen, cam, c.planeValue);
    case Plane::Z:
      return InputPositionUtil::ScreenToWorldPositionZ(screen, cam, c.planeValue);
    default:
      return InputPositionUtil::ScreenToWorldPositionX(screen, cam, c.planeValue);
  }
}

}  // namespace

// Makes a round trip: the camera projects a known world point to the screen, and the util has to
// lead that pixel back to the same point. With the camera 10 above the floor, (2, 0, 3) becomes a
// pixel and must come back as (2, 0, 3).
TEST_P(PlaneMeeting, FindsThePointUnderTheTouch) {
  const PlaneCase& c = GetParam();
  engine::World world;
  engine::GameObject& go = world.CreateObject("Camera");
  go.transform().SetPosition(c.cameraPosition);
  go.transform().SetRotation(engine::Euler(c.cameraEuler));
  engine::Camera& cam = go.AddComponent<engine::Camera>();
  cam.orthographic = c.orthographic;

  // The centre of a 1080 x 1920 screen, kept when the row names no world point.
  engine::Vector2 screen{540, 960};
  if (c.touchOver) {
    const engine::Vector3 s = cam.WorldToScreenPoint(*c.touchOver);
    // The depth in s.z is dropped, since a touch has just two coordinates; the plane supplies the
    // missing one.
    screen = {s.x, s.y};
  }
  const std::optional<engine::Vector3> got = Meet(c, screen, cam);
  if (!c.expected) {
    // The message is built only if the check fails, which is when `got` holds a value, so reading
    // it there is valid.
    EXPECT_FALSE(got.has_value()) << "got (" << got->x << ", " << got->y << ", " << got->z << ")";
    return;
  }
  ASSERT_TRUE(got.has_value());
  // The trip through projection and ray is done in floats, so the result is compared with a margin
  // of 0.001.
  EXPECT_NEAR(got->x, c.expected->x, 1e-3f);
  EXPECT_NEAR(got->y, c.expected->y, 1e-3f);
  EXPECT_NEAR(got->z, c.expected->z, 1e-3f);
}

// In the slanted row the camera is 5 up and 10 back; atan(5 / 10) is 26.565 degrees, so its centre
// ray meets the floor at the origin. In the parallel row the ray runs along +Z at height 0 and
// cannot reach y = -1. In the overflow row a tilt of 0.001 degrees drops about 1.75e-5 per unit,
// so reaching -3e38 would take about 1.7e43 units, more than a float can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaneMeeting,
    ::testing::Values(
        PlaneCase{"StraightDownBesideTheCentre",
                  {0, 10, 0},
                  {90, 0, 0},
                  false,
                  Plane::Y,
                  0,
                  engine::Vector3{2, 0, 3},
                  engine::Vector3{2, 0, 3}},
        PlaneCase{"StraightDownAtTheCentre",
                  {0, 10, 0},
                  {90, 0, 0},
                  false,
                  Plane::Y,
                  1.5f,
                  std::nullopt,
                  engine::Vector3{0, 1.5f, 0}},
        PlaneCase{"SlantedDownOntoTheFloor",
                  {0, 5, -10},
                  {26.565f, 0, 0},
                  false,
                  Plane::Y,
                  0,
                  engine::Vector3{1, 0, 2},
                  engine::Vector3{1, 0, 2}},
        PlaneCase{"AheadOntoADepthPlane",
                  {0, 0, 0},
                  {0, 0, 0},
                  false,
                  Plane::Z,
                  5,
                  engine::Vector3{1, 2, 5},
                  engine::Vector3{1, 2, 5}},
        PlaneCase{"SidewaysOntoAnXPlane",
                  {-10, 0, 0},
                  {0, 90, 0},
                  false,
                  Plane::X,
                  3,
                  engine::Vector3{3, 1, 2},
                  engine::Vector3{3, 1, 2}},
        PlaneCase{"ParallelToTheFloorIsNoHit", {0, 0, 0}, {0, 0, 0}, true, Plane::Y, -1, std::nullopt, std::nullopt},
        PlaneCase{"AnOverflowingPointIsNoHit",
                  {0, 0, 0},
                  {0.001f, 0, 0},
                  true,
                  Plane::Y,
                  -3e38f,
                  std::nullopt,
                  std::nullopt}),
    [](const ::testing::TestParamInfo<PlaneCase>& info) { return std::string(info.param.name); });

namespace {

// A drag tool as the mini-games write them: it follows the finger on the floor plane.
struct FloorDragTool : engine::Component {
  // Has to be set before the first frame, because Start() dereferences it to subscribe.
  GenericInputHandler* input = nullptr;
  void Start() override { input->OnDrag.Add(this, &FloorDragTool::Drag); }
  // Moves only on a hit. An empty result skips the assignment, and the tool keeps its last
  // position.
  void Drag(engine::PointerEventData& data) {
    if (auto p = InputPositionUtil::ScreenToWorldPosition(data.position, *engine::Camera::main(), 0.0f))
      transform().SetPosition(*p);
  }
};

}  // namespace

TEST_F(TouchScene, ADragWhoseRayRunsAlongThePlaneLeavesTheToolWhereItIs) {
  camera->orthographic = true;  // every ray runs along +Z, parallel to the floor
  GenericInputHandler& handler = box.AddComponent<GenericInputHandler>();
  engine::GameObject& tool = world.CreateObject("Tool");
  tool.transform().SetPosition({1, 0, 4});
  // The handler is assigned before Frame() runs Start().
  tool.AddComponent<FloorDragTool>().input = &handler;
  Frame();

  input.TouchDown(0, OnBox());
  Frame();
  input.TouchMove(0, OnBox(20));
  Frame();
  const engine::Vector3 p = tool.transform().position();
  // Compared without a margin: the position is not written at all, so no rounding can creep in.
  EXPECT_EQ(p, engine::Vector3(1, 0, 4));
}
