/*
 * Checks how a camera converts between world, screen and viewport space, and how its rays and
 * matrices agree with those conversions. The parameterised tests run once per projection on a
 * camera that is moved and turned, so a conversion that forgot position or rotation would show.
 * Expected values come from the transform's position and axes and from hand-worked geometry on the
 * default 1080 by 1920 screen. The remaining tests build a World of their own and cover aspect,
 * depth behind the camera, the choice of main camera and render counting.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenState.h"

namespace engine {
namespace {

// The tolerance holds for each axis separately, not for the distance between the points. The label
// tells apart several calls within one test.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A camera somewhere off the origin, turned, on the default portrait screen.
class CameraMaths : public ::testing::TestWithParam<bool> {
 protected:
  // The tests repeat these numbers by hand: a field of view of 50 gives a half angle of 25
  // degrees, and an orthographic size of 4 is half the view's height. Change them here and the
  // expectations must follow.
  CameraMaths() {
    GameObject& go = world.CreateObject("Camera");
    go.transform().SetPosition({1.0f, 2.0f, -3.0f});
    go.transform().SetEulerAngles({20.0f, 30.0f, 0.0f});
    camera = &go.AddComponent<Camera>();
    camera->orthographic = GetParam();
    camera->fieldOfView = 50.0f;
    camera->orthographicSize = 4.0f;
  }
  Vector3 Ahead(float d) const { return camera->transform().position() + camera->transform().forward() * d; }

  // The world owns the object that the camera pointer refers to, so the pointer is good only as
  // long as this member lives.
  World world;
  Camera* camera = nullptr;
};

// The tolerance on depth grows with the distance because float precision is relative: 2.5e-4 is
// allowed at 250, but only 5e-7 at 0.5.
TEST_P(CameraMaths, PointStraightAheadMapsToTheScreenCentreAtItsDistance) {
  for (float d : {0.5f, 7.0f, 250.0f}) {
    const Vector3 s = camera->WorldToScreenPoint(Ahead(d));
    EXPECT_NEAR(s.x, 540.0f, 1e-2f);
    EXPECT_NEAR(s.y, 960.0f, 1e-2f);
    EXPECT_NEAR(s.z, d, 1e-6f * d);
    const Vector3 v = camera->WorldToViewportPoint(Ahead(d));
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 0.5f, 1e-5f);
  }
}

TEST_P(CameraMaths, ScreenPointsRoundTripThroughTheWorld) {
  // Corners, the centre and an arbitrary pixel, at depths from 1 to 40, so that a mistake in
  // scaling by depth cannot cancel out.
  const Vector3 points[] = {{0, 0, 1}, {1080, 1920, 1}, {0, 1920, 12}, {1080, 0, 12}, {540, 960, 3}, {123, 1700, 40}};
  for (Vector3 s : points) {
    const Vector3 w = camera->ScreenToWorldPoint(s);
    // The z of a screen point is the distance along forward, not to the eye.
    EXPECT_NEAR(Dot(w - camera->transform().position(), camera->transform().forward()), s.z, 1e-3f);
    ExpectNear(camera->WorldToScreenPoint(w), s, 2e-2f, "round trip");
  }
}

TEST_P(CameraMaths, RayThroughTheCentreRunsAlongForwardFromTheNearPlane) {
  const Ray ray = camera->ScreenPointToRay(Vector2(540.0f, 960.0f));
  ExpectNear(ray.direction, camera->transform().forward(), 1e-5f, "direction");
  ExpectNear(ray.origin, Ahead(camera->nearClipPlane), 1e-4f, "origin");
}

TEST_P(CameraMaths, RaysThroughTheCornersSpanTheView) {
  const float aspect = 1080.0f / 1920.0f;
  // Undoing the camera's rotation lets the expectations below be written in its own axes, where
  // forward is plain z.
  const Quaternion toLocal = glm::inverse(camera->transform().rotation());
  const Ray ray = camera->ScreenPointToRay(Vector2(1080.0f, 1920.0f));
  const Vector3 dir = toLocal * ray.direction;
  const Vector3 origin = toLocal * (ray.origin - camera->transform().position());
  if (camera->orthographic) {
    ExpectNear(dir, kForward, 1e-5f, "parallel rays");
    // With parallel rays the corner shows in the origin, not in the direction: 4 up and 4 * 0.5625
    // = 2.25 to the right, on the near plane.
    ExpectNear(origin, {4.0f * aspect, 4.0f, camera->nearClipPlane}, 1e-4f, "corner origin");
  } else {
    EXPECT_NEAR(glm::degrees(std::atan(dir.y / dir.z)), 25.0f, 1e-3f);  // half the vertical field of view
    // The aspect scales the tangent, not the angle: tan(25°) * 0.5625 is about 0.262.
    EXPECT_NEAR(dir.x / dir.z, std::tan(glm::radians(25.0f)) * aspect, 1e-5f);
  }
  // Every ray passes through the screen point it was cast through.
  const Ray bottomLeft = camera->ScreenPointToRay(Vector2(0.0f, 0.0f));
  const Vector3 onRay = camera->WorldToScreenPoint(bottomLeft.GetPoint(30.0f));
  EXPECT_NEAR(onRay.x, 0.0f, 2e-2f);
  EXPECT_NEAR(onRay.y, 0.0f, 2e-2f);
}

TEST_P(CameraMaths, MatricesAgreeWithTheConversions) {
  // Matrices apply from right to left: world to camera first, then the projection.
  const glm::mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
  for (Vector3 world : {Vector3(0, 0, 0), Vector3(3, -1, 8), Ahead(20.0f) + Vector3(2, 1, 0)}) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // Dividing by w gives -1 to 1, which is moved to the viewport's 0 to 1, so -1 becomes 0 and 0
    // becomes 0.5. Depth is left at 0 here because clip depth is not a distance; it is compared on
    // its own below.
    const Vector3 fromMatrix{(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, 0};
    const Vector3 v = camera->WorldToViewportPoint(world);
    ExpectNear({v.x, v.y, 0}, fromMatrix, 1e-4f, "viewport from matrices");
    // Camera space looks down -Z.
    EXPECT_NEAR(-(camera->worldToCameraMatrix() * glm::vec4(world, 1.0f)).z, v.z, 1e-4f);
  }
}

TEST_P(CameraMaths, ViewportCornersSitOnTheEdgesOfTheView) {
  const float d = 10.0f;
  // In perspective the view widens with depth: at 10 the half height is about 4.66. In
  // orthographic projection it stays 4 at every depth.
  const float halfHeight = camera->orthographic ? 4.0f : d * std::tan(glm::radians(25.0f));
  const float halfWidth = halfHeight * 1080.0f / 1920.0f;
  const Transform& t = camera->transform();
  const Vector3 topRight = camera->ViewportToWorldPoint({1.0f, 1.0f, d});
  ExpectNear(topRight, Ahead(d) + t.right() * halfWidth + t.up() * halfHeight, 1e-4f, "top right");
  const Vector3 bottomLeft = camera->ViewportToWorldPoint({0.0f, 0.0f, d});
  ExpectNear(bottomLeft, Ahead(d) - t.right() * halfWidth - t.up() * halfHeight, 1e-4f, "bottom left");
  ExpectNear(camera->ViewportPointToRay(Vector2(0.5f, 0.5f)).direction, t.forward(), 1e-5f, "viewport ray");
}

INSTANTIATE_TEST_SUITE_P(Projection, CameraMaths, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST(Camera, ScreenAndViewportConvertByThePixelSize) {
  World world;
  Camera& camera = world.CreateObject().AddComponent<Camera>();
  // 0.25 * 1080 = 270 and 0.75 * 1920 = 1440, while z passes through unchanged.
  ExpectNear(camera.ViewportToScreenPoint({0.25f, 0.75f, 5.0f}), {270.0f, 1440.0f, 5.0f}, 1e-4f, "to screen");
  ExpectNear(camera.ScreenToViewportPoint({270.0f, 1440.0f, 5.0f}), {0.25f, 0.75f, 5.0f}, 1e-6f, "to viewport");
  EXPECT_EQ(camera.pixelRect(), Rect(0, 0, 1080, 1920));
}

TEST(Camera, AspectFollowsTheScreenUntilFixed) {
  World world;
  Camera& camera = world.CreateObject().AddComponent<Camera>();
  EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
  // The camera is not told of the new size, so it has to take its aspect from the screen when
  // asked.
  world.Get<ScreenState>().SetResolution(2000, 1000);
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
  ExpectNear(camera.ViewportToScreenPoint({1, 1, 0}), {2000, 1000, 0}, 1e-3f, "new size");
  camera.SetAspect(1.5f);
  EXPECT_FLOAT_EQ(camera.aspect(), 1.5f);
  // Resetting goes back to following the screen as it is now, 2.0, not to the aspect the camera
  // began with.
  camera.ResetAspect();
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
}

TEST(Camera, PointBehindTheCameraHasNegativeDepth) {
  World world;
  Camera& camera = world.CreateObject().AddComponent<Camera>();
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0.0f);
  // A point on the camera plane stays finite.
  const Vector3 s = camera.WorldToScreenPoint({1, 0, 0});
  // In perspective the divisor is the depth, which is zero for this point, so a plain division
  // would give infinity.
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

TEST(Camera, MainIsTheFirstEnabledActiveCameraTaggedMainCamera) {
  World world;
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject& untagged = world.CreateObject("Untagged");
  untagged.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);

  // The tag is set before the camera is added, so the camera never exists untagged.
  auto tagged = [&](const char* name) -> Camera& {
    GameObject& go = world.CreateObject(name);
    go.SetTag("MainCamera");
    return go.AddComponent<Camera>();
  };
  Camera& first = tagged("First");
  Camera& second = tagged("Second");
  EXPECT_EQ(Camera::main(), &first);
  // Each change below is followed by a new lookup, so a main camera remembered from an earlier
  // call would fail here.
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  second.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first.SetEnabled(true);
  EXPECT_EQ(Camera::main(), &first);
  EXPECT_EQ(Camera::allCamerasCount(), 2);  // untagged and first

  // The results are read only after a step, which gives the destruction time to take effect. The
  // untagged camera is still counted but cannot be main.
  world.Destroy(&first.gameObject());
  world.Step(0.02f);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST(Camera, RenderCountsFramesIntoItsTarget) {
  World world;
  Camera& camera = world.CreateObject().AddComponent<Camera>();
  camera.targetTexture = std::make_shared<RenderTexture>();
  camera.Render();
  camera.Render();
  EXPECT_EQ(camera.renders, 2);
  EXPECT_EQ(camera.targetTexture->renders, 2);
}

}  // namespace
}  // namespace engine
