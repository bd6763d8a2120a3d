/*
 * Checks that anchors, pivot, offsets and size resolve to the right rectangle on screen, and that
 * the Transform and the anchored position stay in agreement. Many cases read a rect straight after
 * a setter, with no frame between, so the getters must work from current values. Others step the
 * world first, where the result has to reach the Transform through the layout pass. Later cases
 * put scaling and a camera between canvas units and pixels, and expect the screen rect to remain
 * in pixels.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/ScreenState.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/platform/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

// The default tolerance covers float rounding; the scaled and camera cases pass a wider one
// because their results go through more arithmetic.
void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

TEST(RectTransform, RootOverlayCanvasCoversTheScreenInPixels) {
  UiScene ui;
  RectTransform& root = ui.canvas->rectTransform();
  // The local rect is measured from the pivot at the canvas's middle, hence the negative corner,
  // while the screen rect starts at the screen's bottom-left.
  ExpectRect(root.rect(), {-540, -960, 1080, 1920});
  ExpectRect(root.ScreenRect(), {0, 0, 1080, 1920});
  EXPECT_EQ(ui.canvas->transform().position(), Vector3(540, 960, 0));
}

struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect screen;  // expected, inside a 1000 x 800 panel whose bottom-left is at (40, 100)
};

class Anchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchors, ResolveAgainstTheParentRect) {
  const AnchorCase& c = GetParam();
  UiScene ui;
  // The panel is kept off the screen's origin so that mixing up parent space and screen space
  // changes the result.
  RectTransform& panel = ui.Element("Panel", ui.canvas->transform(), {40, 100, 1000, 800});
  GameObject& go = ui.world.CreateObject("Child", &panel.transform());
  RectTransform& rt = go.AddComponent<RectTransform>();
  rt.SetAnchorMin(c.anchorMin);
  rt.SetAnchorMax(c.anchorMax);
  rt.SetPivot(c.pivot);
  rt.SetSizeDelta(c.sizeDelta);
  rt.SetAnchoredPosition(c.anchoredPosition);
  ExpectRect(rt.ScreenRect(), c.screen);
  EXPECT_NEAR(rt.rect().width, c.screen.width, 1e-3f);
  // The Transform holds the pivot's place in the parent (relative to the parent's pivot, here its corner).
  const Vector3 local = go.transform().localPosition();
  // Taking off the panel's corner and adding the pivot's share of the size gives the pivot in
  // panel space. For TopLeftPoint, y is 830 - 100 + 1 * 50 = 780, which is the anchor at 800 plus
  // the anchored -20.
  EXPECT_NEAR(local.x, c.screen.x - 40 + c.pivot.x * c.screen.width, 1e-3f);
  EXPECT_NEAR(local.y, c.screen.y - 100 + c.pivot.y * c.screen.height, 1e-3f);
}

// Size is the anchor span plus sizeDelta, and anchoredPosition moves the pivot from its place
// within that span. StretchInset: the size is 1000 - 20 by 800 - 40, the centre moves to (505,
// 390) in the panel, so the corner is (15, 10) there and (55, 110) on screen. The names become
// test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, Anchors,
    ::testing::Values(
        AnchorCase{"CentrePoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 475, 100, 50}},
        AnchorCase{"TopLeftPoint", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {50, 830, 100, 50}},
        AnchorCase{"BottomRightPivotCentre", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-60, 30}, {40, 20}, {960, 120, 40, 20}},
        AnchorCase{"Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 100, 1000, 800}},
        AnchorCase{"StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -10}, {-20, -40}, {55, 110, 980, 760}},
        AnchorCase{"StretchHorizontallyAtTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {40, 780, 1000, 120}},
        AnchorCase{"MiddleBand", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0}, {10, 0}, {290, 300, 510, 400}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, OffsetsAreTheCornersRelativeToTheAnchors) {
  UiScene ui;
  GameObject& go = ui.world.CreateObject("Bar", &ui.canvas->transform());
  RectTransform& rt = go.AddComponent<RectTransform>();
  rt.Stretch();
  rt.SetOffsetMin({10, 20});
  rt.SetOffsetMax({-30, -40});
  ExpectRect(rt.ScreenRect(), {10, 20, 1040, 1860});
  // sizeDelta is offsetMax minus offsetMin: -30 - 10 and -40 - 20.
  EXPECT_EQ(rt.sizeDelta(), Vector2(-40, -60));
  // The anchored position is offsetMin plus the pivot's share of sizeDelta: 10 + 0.5 * -40 and 20
  // + 0.5 * -60.
  EXPECT_EQ(rt.anchoredPosition(), Vector2(-10, -10));
  EXPECT_EQ(rt.offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt.offsetMax(), Vector2(-30, -40));

  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
  EXPECT_NEAR(rt.rect().width, 500, 1e-3f);
  rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 200);
  // The new width keeps the anchored x of -10, so the centre is at 540 - 10 = 530 and the left
  // edge at 530 - 250 = 280. The top inset changes the vertical axis alone.
  ExpectRect(rt.ScreenRect(), {280, 1920 - 300, 500, 200});
}

TEST(RectTransform, ChildrenFollowWhenTheParentResizes) {
  UiScene ui;
  RectTransform& panel = ui.Element("Panel", ui.canvas->transform(), {0, 0, 400, 400});
  GameObject& go = ui.world.CreateObject("Badge", &panel.transform());
  RectTransform& badge = go.AddComponent<RectTransform>();
  badge.SetAnchorMin({1, 1});
  badge.SetAnchorMax({1, 1});
  badge.SetSizeDelta({20, 20});
  ExpectRect(badge.ScreenRect(), {390, 390, 20, 20});
  // The panel's anchors coincide, so sizeDelta is its whole size. Its top-right corner moves to
  // (600, 300) and the 20 x 20 badge stays centred on it.
  panel.SetSizeDelta({600, 300});
  ExpectRect(badge.ScreenRect(), {590, 290, 20, 20});
  EXPECT_EQ(badge.anchoredPosition(), Vector2(0, 0));
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
  UiScene ui;
  RectTransform& panel = ui.Element("Panel", ui.canvas->transform(), {0, 0, 400, 400});
  RectTransform& hand = ui.Element("Hand", panel.transform(), {10, 10, 50, 50});
  hand.transform().SetLocalPosition({100, 150, 0});  // as a move tween would
  // Both values agree because the hand's anchors and the panel's pivot are at the panel's
  // bottom-left corner.
  EXPECT_EQ(hand.anchoredPosition(), Vector2(100, 150));
  ExpectRect(hand.ScreenRect(), {100, 150, 50, 50});
  // The moved position is kept from then on, through a parent change of size.
  panel.SetSizeDelta({800, 800});
  // The layout pass runs here and must not put back the anchored position from before the move.
  ui.world.Step(0.02f);
  EXPECT_EQ(hand.anchoredPosition(), Vector2(100, 150));
  ExpectRect(hand.ScreenRect(), {100, 150, 50, 50});

  // Re-parenting with the world pose kept keeps the element where it is on screen.
  RectTransform& other = ui.Element("Other", ui.canvas->transform(), {500, 500, 300, 300});
  hand.transform().SetParent(&other.transform(), true);
  ExpectRect(hand.ScreenRect(), {100, 150, 50, 50});
  // The same screen position seen from the new parent's corner: 100 - 500 and 150 - 500.
  EXPECT_EQ(hand.anchoredPosition(), Vector2(-400, -350));
  // Without it, the anchored position is kept and the element moves with its new parent.
  hand.transform().SetParent(&panel.transform(), false);
  ui.world.Step(0.02f);
  // The panel's corner is at the screen's origin, so the kept anchored position is also the screen
  // position.
  ExpectRect(hand.ScreenRect(), {-400, -350, 50, 50});
}

TEST(RectTransform, ScreenResizeReachesTheLayoutAfterTheFrame) {
  UiScene ui;
  GameObject& go = ui.world.CreateObject("TopBar", &ui.canvas->transform());
  RectTransform& bar = go.AddComponent<RectTransform>();
  bar.SetAnchorMin({0, 1});
  bar.SetAnchorMax({1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSizeDelta({0, 100});
  ui.world.Get<ScreenState>().SetResolution(720, 1280);
  // The Transform is read directly below, so the step has to carry the new resolution into it.
  ui.world.Step(0.02f);
  EXPECT_EQ(go.transform().position(), Vector3(360, 1280, 0));
  ExpectRect(bar.ScreenRect(), {0, 1180, 720, 100});
}

TEST(CanvasScaler, ScaleWithScreenSizeBlendsWidthAndHeight) {
  // The halfway match blends the ratios geometrically: the square root of 2 * 4 is about 2.83,
  // where a plain average would give 3. Expand takes the smaller ratio and Shrink the larger,
  // although both rows leave match at 0.
  struct Case {
    float match;
    CanvasScaler::ScreenMatchMode mode;
    float expected;
  };
  // A 1080 x 1920 screen against a 540 x 480 reference: width ratio 2, height ratio 4.
  const Case cases[] = {{0.0f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 2.0f},
                        {1.0f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 4.0f},
                        {0.5f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, std::sqrt(8.0f)},
                        {0.0f, CanvasScaler::ScreenMatchMode::Expand, 2.0f},
                        {0.0f, CanvasScaler::ScreenMatchMode::Shrink, 4.0f}};
  for (const Case& c : cases) {
    // A new scene for each case keeps one case's scaler out of the next.
    UiScene ui;
    auto& scaler = ui.canvas->gameObject().AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {540, 480};
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    // No frame has run since the fields were set, so the factor must follow them when it is read.
    EXPECT_NEAR(ui.canvas->scaleFactor(), c.expected, 1e-4f);
    // The canvas rect is the screen in reference units; elements scale with it on screen.
    RectTransform& root = ui.canvas->rectTransform();
    EXPECT_NEAR(root.rect().width, 1080 / c.expected, 1e-2f);
    RectTransform& box = ui.Element("Box", root.transform(), {10, 10, 100, 100});
    ExpectRect(box.ScreenRect(), {10 * c.expected, 10 * c.expected, 100 * c.expected, 100 * c.expected}, 1e-2f);
  }
}

TEST(RectTransform, CameraSpaceCanvasProjectsOntoTheWholeScreen) {
  UiScene ui;
  GameObject& camObject = ui.world.CreateObject("UICamera");
  // The camera is moved and turned so that a canvas left at the origin or facing straight ahead
  // could not pass.
  camObject.transform().SetPosition({5, 0, -20});
  camObject.transform().SetEulerAngles({0, 30, 0});
  Camera& camera = camObject.AddComponent<Camera>();
  ui.canvas->renderMode = RenderMode::ScreenSpaceCamera;
  ui.canvas->worldCamera = &camera;
  ui.canvas->planeDistance = 10;
  // Lays the canvas out at once from the mode, camera and distance just assigned, instead of
  // waiting for a frame.
  LayoutRebuilder::ForceRebuildLayoutImmediate(ui.canvas->rectTransform());
  GameObject& go = ui.world.CreateObject("Fill", &ui.canvas->transform());
  RectTransform& fill = go.AddComponent<RectTransform>();
  fill.Stretch();
  ExpectRect(fill.ScreenRect(), {0, 0, 1080, 1920}, 0.05f);
  RectTransform& box = ui.Element("Box", ui.canvas->transform(), {100, 200, 300, 400});
  ExpectRect(box.ScreenRect(), {100, 200, 300, 400}, 0.05f);
  // The canvas's pivot lies on the camera's view axis, so its distance from the camera equals
  // planeDistance.
  EXPECT_NEAR(Distance(ui.canvas->transform().position(), camObject.transform().position()), 10, 1e-4f);
}

TEST(RectTransform, WorldSpaceCanvasIsSeenThroughItsCamera) {
  UiScene ui;
  GameObject& camObject = ui.world.CreateObject("Camera");
  Camera& camera = camObject.AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 9.6f;  // 100 pixels per world unit on a 1920-pixel-high screen
  ui.canvas->renderMode = RenderMode::WorldSpace;
  ui.canvas->worldCamera = &camera;
  RectTransform& root = ui.canvas->rectTransform();
  root.SetSizeDelta({400, 200});
  root.transform().SetPosition({0, 0, 5});
  // At this scale 400 units span 4 world units, or 400 pixels through this camera: one canvas unit
  // is one pixel.
  root.SetLocalScale({0.01f, 0.01f, 0.01f});
  ExpectRect(root.ScreenRect(), {540 - 200, 960 - 100, 400, 200}, 0.05f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(root, {540, 960}, &camera));
  // The canvas covers x from 340 to 740 on screen, so 100 is outside.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(root, {100, 960}, &camera));
  // Behind the camera nothing is hit.
  root.transform().SetPosition({0, 0, -5});
  // An orthographic projection gives the same x and y for z = -5 as for 5, so depth has to be
  // checked separately.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(root, {540, 960}, &camera));
}

}  // namespace
}  // namespace engine
