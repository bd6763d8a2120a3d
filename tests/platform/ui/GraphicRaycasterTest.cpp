#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

std::vector<std::string> Hits(World& world, Vector2 p) {
  std::vector<std::string> names;
  for (Graphic* g : RaycastGraphics(world, p)) names.push_back(g->name());
  return names;
}
using Names = std::vector<std::string>;

TEST(RaycastGraphics, LaterInTheHierarchyIsOnTop) {
  UiScene ui;
  Image& back = ui.ImageAt("Back", {0, 0, 500, 500});
  ui.ImageAt("Icon", back.transform(), {100, 100, 100, 100});
  ui.ImageAt("Front", {50, 50, 500, 500});
  ui.ImageAt("Elsewhere", {900, 1500, 100, 100});
  EXPECT_EQ(Hits(ui.world, {150, 150}), (Names{"Front", "Icon", "Back"}));
  EXPECT_EQ(Hits(ui.world, {10, 10}), (Names{"Back"}));
  EXPECT_EQ(Hits(ui.world, {800, 800}), Names{});
  // Edges: the minimum edge is inside, the maximum edge outside.
  EXPECT_EQ(Hits(ui.world, {900, 1500}), (Names{"Elsewhere"}));
  EXPECT_EQ(Hits(ui.world, {1000, 1500}), Names{});

  back.transform().SetAsLastSibling();
  EXPECT_EQ(Hits(ui.world, {150, 150}), (Names{"Icon", "Back", "Front"}));
}

TEST(RaycastGraphics, HigherSortingOrderFirstThenTheLaterCanvas) {
  UiScene ui;  // "Canvas", order 0
  Canvas& popup = ui.NewCanvas("Popup", 5);
  Canvas& toast = ui.NewCanvas("Toast", 0);
  ui.ImageAt("PopupImage", popup.transform(), {0, 0, 100, 100});
  ui.ImageAt("ToastImage", toast.transform(), {0, 0, 100, 100});
  ui.ImageAt("PanelImage", {0, 0, 100, 100});
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"PopupImage", "ToastImage", "PanelImage"}));
  popup.sortingOrder = -1;
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"ToastImage", "PanelImage", "PopupImage"}));
}

TEST(RaycastGraphics, NestedCanvasSortsWithItsRootUnlessItOverrides) {
  UiScene ui;
  Canvas& other = ui.NewCanvas("Other", 3);
  ui.ImageAt("OtherImage", other.transform(), {0, 0, 100, 100});
  RectTransform& holder = ui.Element("Holder", ui.canvas->transform(), {0, 0, 200, 200});
  Canvas& nested = holder.gameObject().AddComponent<Canvas>();
  ui.ImageAt("NestedImage", holder.transform(), {0, 0, 100, 100});
  ui.ImageAt("After", {0, 0, 100, 100});
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"OtherImage", "After", "NestedImage"}));
  nested.overrideSorting = true;
  nested.sortingOrder = 10;
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"NestedImage", "OtherImage", "After"}));
  // A disabled canvas draws nothing below it.
  nested.SetEnabled(false);
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"OtherImage", "After"}));
}

TEST(RaycastGraphics, OnlyDrawnRaycastTargetsAreHit) {
  UiScene ui;
  Image& plain = ui.ImageAt("Plain", {0, 0, 100, 100});
  Image& transparent = ui.ImageAt("Transparent", {0, 0, 100, 100});
  transparent.color.a = 0;  // an invisible blocker still blocks
  Image& noTarget = ui.ImageAt("NoTarget", {0, 0, 100, 100});
  noTarget.raycastTarget = false;
  Image& disabled = ui.ImageAt("Disabled", {0, 0, 100, 100});
  disabled.SetEnabled(false);
  Image& inactive = ui.ImageAt("Inactive", {0, 0, 100, 100});
  inactive.gameObject().SetActive(false);
  Text& label = ui.Element("Label", ui.canvas->transform(), {0, 0, 100, 100}).gameObject().AddComponent<Text>();
  label.text = "<b>Hi</b>";
  ui.world.CreateObject("Loose").AddComponent<Image>();  // under no canvas
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"Label", "Transparent", "Plain"}));
  ui.canvas->SetEnabled(false);
  EXPECT_EQ(Hits(ui.world, {50, 50}), Names{});
  ui.canvas->SetEnabled(true);
  plain.gameObject().SetActive(false);
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"Label", "Transparent"}));
}

TEST(RaycastGraphics, CanvasGroupsThatDoNotBlockLetTouchesThrough) {
  UiScene ui;
  ui.ImageAt("Background", {0, 0, 1080, 1920});
  RectTransform& keyboard = ui.Element("Keyboard", ui.canvas->transform(), {0, 0, 1080, 600});
  auto& group = keyboard.gameObject().AddComponent<CanvasGroup>();
  Image& key = ui.ImageAt("Key", keyboard.transform(), {0, 0, 100, 100});
  RectTransform& preview = ui.Element("Preview", keyboard.transform(), {200, 0, 100, 100});
  auto& previewGroup = preview.gameObject().AddComponent<CanvasGroup>();
  ui.ImageAt("PreviewImage", preview.transform(), {0, 0, 100, 100});

  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"Key", "Background"}));
  group.blocksRaycasts = false;
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"Background"}));
  EXPECT_EQ(Hits(ui.world, {250, 50}), (Names{"Background"}));
  previewGroup.ignoreParentGroups = true;  // a group that ignores its parents decides alone
  EXPECT_EQ(Hits(ui.world, {250, 50}), (Names{"PreviewImage", "Background"}));
  group.SetEnabled(false);  // a disabled group does not count
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"Key", "Background"}));
  // Only the group on the key's own object counts once it ignores its parents.
  group.SetEnabled(true);
  key.gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"Key", "Background"}));
}

TEST(RaycastGraphics, RotatedElementIsHitInsideItsOwnRectOnly) {
  UiScene ui;
  Image& bar = ui.ImageAt("Bar", {440, 910, 200, 100});
  bar.rectTransform().SetPivot({0.5f, 0.5f});
  bar.rectTransform().SetAnchoredPosition({540, 960});
  bar.transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(Hits(ui.world, {540, 1050}), (Names{"Bar"}));  // along the turned long side
  EXPECT_EQ(Hits(ui.world, {630, 960}), Names{});          // where the unturned bar would be
}

TEST(RaycastGraphics, OverlayIsAboveCameraCanvasesAndCameraCanvasesHitThroughTheCamera) {
  UiScene ui;
  Camera& camera = ui.world.CreateObject("UICamera").AddComponent<Camera>();
  Canvas& hud = ui.NewCanvas("Hud", 100);
  hud.renderMode = RenderMode::ScreenSpaceCamera;
  hud.worldCamera = &camera;
  ui.ImageAt("HudImage", hud.transform(), {0, 0, 300, 300});
  ui.ImageAt("OverlayImage", {200, 200, 300, 300});
  EXPECT_EQ(Hits(ui.world, {250, 250}), (Names{"OverlayImage", "HudImage"}));
  EXPECT_EQ(Hits(ui.world, {100, 100}), (Names{"HudImage"}));
  EXPECT_EQ(Hits(ui.world, {400, 400}), (Names{"OverlayImage"}));
}

}  // namespace
}  // namespace engine
