// The layout pass lays out only what changed; these are the changes it must not miss.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/ScreenState.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/platform/ui/UiScene.h"

using namespace engine;
using engine::testing::UiScene;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// A bar along the top of its parent, 100 high.
RectTransform& TopBar(World& world, Transform& parent) {
  RectTransform& bar = world.CreateObject("TopBar", &parent).AddComponent<RectTransform>();
  bar.SetAnchorMin({0, 1});
  bar.SetAnchorMax({1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSizeDelta({0, 100});
  return bar;
}

}  // namespace

TEST(LayoutPass, AScalerFieldChangeLaysOutTheCanvasAgain) {
  UiScene ui;
  auto& scaler = ui.canvas->gameObject().AddComponent<CanvasScaler>();
  RectTransform& bar = TopBar(ui.world, ui.canvas->transform());
  ui.world.Step(0.02f);
  ExpectNear(bar.transform().position(), {540, 1920, 0});
  // Half the reference width: the canvas is half as wide in its own units, so the bar's pivot moves.
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {540, 960};
  ui.world.Step(0.02f);
  EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 2.0f);
  EXPECT_EQ(bar.transform().localPosition(), Vector3(0, 480, 0));
  ExpectNear(bar.transform().position(), {540, 1920, 0});
}

TEST(LayoutPass, ACameraCanvasFollowsItsCameraEveryFrame) {
  UiScene ui;
  GameObject& camObject = ui.world.CreateObject("Camera");
  Camera& cam = camObject.AddComponent<Camera>();
  ui.canvas->renderMode = RenderMode::ScreenSpaceCamera;
  ui.canvas->worldCamera = &cam;
  ui.canvas->planeDistance = 10;
  ui.world.Step(0.02f);
  ExpectNear(ui.canvas->transform().position(), {0, 0, 10});
  camObject.transform().SetPosition({3, 4, 0});
  ui.world.Step(0.02f);
  ExpectNear(ui.canvas->transform().position(), {3, 4, 10});
}

TEST(LayoutPass, ATreeBuiltElsewhereIsLaidOutWhereItIsMoved) {
  UiScene ui;
  GameObject& holder = ui.world.CreateObject("Popup");
  RectTransform& popup = holder.AddComponent<RectTransform>();
  popup.Stretch();
  RectTransform& bar = TopBar(ui.world, holder.transform());
  holder.transform().SetParent(&ui.canvas->transform(), false);
  ui.world.Step(0.02f);
  // Read straight from the Transforms, as a renderer would.
  ExpectNear(bar.transform().position(), {540, 1920, 0});
  EXPECT_EQ(popup.rect().size(), Vector2(1080, 1920));
}
