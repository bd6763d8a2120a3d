/*
 * Checks which graphics lie under a screen point and in what order, topmost first. Each test
 * builds a small UiScene, casts through Hits and compares the names, so the names within a scene
 * have to differ. The early tests cover ordering, then what is left out, then rotation and camera
 * canvases. The last one repeats casts around a change to the scene, to show that an earlier cast
 * leaves no stale answer behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Camera.h"
#include "platform/render/ScreenState.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

// Keeps the order RaycastGraphics returns and copies the names, so a result can outlive the world
// it came from.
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
  // Icon is a child of Back, so it lies above its parent but below Front, the later sibling.
  EXPECT_EQ(Hits(ui.world, {150, 150}), (Names{"Front", "Icon", "Back"}));
  EXPECT_EQ(Hits(ui.world, {10, 10}), (Names{"Back"}));
  EXPECT_EQ(Hits(ui.world, {800, 800}), Names{});
  // Edges: the minimum edge is inside, the maximum edge outside.
  EXPECT_EQ(Hits(ui.world, {900, 1500}), (Names{"Elsewhere"}));
  EXPECT_EQ(Hits(ui.world, {1000, 1500}), Names{});

  // Moving Back to the end carries its child along, so Icon rises above Front too.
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
  // PanelImage is created last, yet ToastImage beats it: at equal order the later canvas decides,
  // not the later image.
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
  // Without an override the nested canvas stays in its root's order, so After, a later sibling of
  // Holder, covers it, and Other with order 3 is above both.
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"OtherImage", "After", "NestedImage"}));
  // Both fields matter: the override takes the canvas out of its root's sorting, and 10 then
  // places it above Other's 3.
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
  // All the elements share one rect, so only their state can remove them. The three left appear
  // with the latest sibling first.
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
  // The rect is relative to Preview, which starts at x = 200, so on screen the image spans x 200
  // to 300 and is hit at 250.
  ui.ImageAt("PreviewImage", preview.transform(), {0, 0, 100, 100});

  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"Key", "Background"}));
  group.blocksRaycasts = false;
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"Background"}));
  EXPECT_EQ(Hits(ui.world, {250, 50}), (Names{"Background"}));
  previewGroup.ignoreParentGroups = true;  // a group that ignores its parents decides alone
  EXPECT_EQ(Hits(ui.world, {250, 50}), (Names{"PreviewImage", "Background"}));
  // blocksRaycasts is still false here, so Key comes back only because the disabled group is
  // skipped.
  group.SetEnabled(false);  // a disabled group does not count
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"Key", "Background"}));
  // Only the group on the key's own object counts once it ignores its parents.
  group.SetEnabled(true);
  // The keyboard group is blocking nothing again, so this hit has to come from the new group on
  // Key, which blocks by default.
  key.gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
  EXPECT_EQ(Hits(ui.world, {50, 50}), (Names{"Key", "Background"}));
}

TEST(RaycastGraphics, RotatedElementIsHitInsideItsOwnRectOnly) {
  UiScene ui;
  Image& bar = ui.ImageAt("Bar", {440, 910, 200, 100});
  bar.rectTransform().SetPivot({0.5f, 0.5f});
  // The anchored position places the pivot, so with the pivot at the centre it becomes 440 + 100
  // and 910 + 50. The turned bar then spans x 490 to 590 and y 860 to 1060.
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
  // The overlay canvas wins with order 0 against 100, so the render mode is compared before the
  // sorting order.
  EXPECT_EQ(Hits(ui.world, {250, 250}), (Names{"OverlayImage", "HudImage"}));
  EXPECT_EQ(Hits(ui.world, {100, 100}), (Names{"HudImage"}));
  EXPECT_EQ(Hits(ui.world, {400, 400}), (Names{"OverlayImage"}));
}

// A screen with the pieces a cast inherits from above: a group around a panel, a
// mask over part of it, an element pinned to the top-right corner, and a nested
// canvas with its own sorting.
struct CastScene {
  // Members are built in declaration order, and the initialisers below use ui and often an earlier
  // element, so they cannot be reordered freely. The order also sets the siblings: Outer comes
  // last and lies on top.
  UiScene ui;
  RectTransform& panel = ui.Element("Panel", ui.canvas->transform(), {0, 0, 400, 400});
  CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
  Image& inner = ui.ImageAt("Inner", panel.transform(), {100, 100, 100, 100});
  RectTransform& clip = ui.Element("Clip", ui.canvas->transform(), {500, 0, 200, 200});
  // On screen this spans x 600 to 800 and y 100 to 300, but the mask ends at x 700 and y 200, so
  // only the lower-left quarter can be hit.
  Image& clipped = ui.ImageAt("Clipped", clip.transform(), {100, 100, 200, 200});
  Image& corner = [this]() -> Image& {
    Image& image = ui.ImageAt("Corner", {0, 0, 100, 100});
    image.rectTransform().SetAnchorMin({1, 1});
    image.rectTransform().SetAnchorMax({1, 1});
    image.rectTransform().SetPivot({1, 1});
    // Anchors and pivot at (1, 1) with no offset keep the image in the corner at any resolution.
    // At 720 x 1280 it covers x 620 to 720 and y 1180 to 1280, which takes in the point (700,
    // 1260).
    image.rectTransform().SetAnchoredPosition({0, 0});
    return image;
  }();
  // Spans 600 to 800 on both axes. Inner, re-parented here with its local offset of 100 kept,
  // lands at 700 to 800, hence the casts at (750, 750).
  Image& outer = ui.ImageAt("Outer", {600, 600, 200, 200});
  // The body runs after all members are built, so the mask is added to a finished hierarchy.
  CastScene() { clip.gameObject().AddComponent<RectMask2D>(); }
};

// Each row is run on two scenes: one is cast before the change and again after it, the other only
// after. Both must give the same answer, so anything a cast remembers has to notice every kind of
// change listed.
TEST(RaycastGraphics, ACastAfterAChangeAnswersAsAFreshOneWould) {
  struct Case {
    const char* change;
    // Takes the scene as a parameter because the same change is applied to two separate scenes.
    std::function<void(CastScene&)> apply;
    Vector2 at;
    // The two can be equal: a group that stops being interactable still lets its graphics be hit.
    Names before, after;
  };
  const std::vector<Case> cases = {
      {"a rect moved",
       [](CastScene& s) {
         s.inner.rectTransform().SetAnchoredPosition({250, 250});
       },
       {150, 150},
       {"Inner"},
       {}},
      {"a transform moved, as a tween moves it",
       [](CastScene& s) {
         // Moves the element through its Transform instead of the rect setters, so a change made
         // by either route must reach the next cast.
         s.inner.transform().SetLocalPosition({-150, -150, 0});
       },
       {150, 150},
       {"Inner"},
       {}},
      {"a rect resized",
       [](CastScene& s) {
         // Inner grows from its corner at 100 to 350, which takes in 300.
         s.inner.rectTransform().SetSizeDelta({250, 250});
       },
       {300, 300},
       {},
       {"Inner"}},
      {"anchors changed",
       [](CastScene& s) {
         // The offset of 100 now counts from the middle of the 400-wide panel, so Inner moves to
         // 300 to 400 and leaves the point.
         s.inner.rectTransform().SetAnchorMin({0.5f, 0.5f});
         s.inner.rectTransform().SetAnchorMax({0.5f, 0.5f});
       },
       {150, 150},
       {"Inner"},
       {}},
      {"re-parented",
       [](CastScene& s) { s.inner.transform().SetParent(&s.outer.transform(), false); },
       {750, 750},
       {"Outer"},
       {"Inner", "Outer"}},
      {"deactivated", [](CastScene& s) { s.inner.gameObject().SetActive(false); }, {150, 150}, {"Inner"}, {}},
      {"a group stops blocking", [](CastScene& s) { s.group.blocksRaycasts = false; }, {150, 150}, {"Inner"}, {}},
      {"a group stops being interactable",
       [](CastScene& s) { s.group.interactable = false; },
       {150, 150},
       {"Inner"},
       {"Inner"}},
      {"a mask grown",
       [](CastScene& s) {
         // The mask now reaches y 300, so the part of Clipped at y 250 is no longer cut off.
         s.clip.SetSizeDelta({300, 300});
       },
       {650, 250},
       {},
       {"Clipped"}},
      {"a mask disabled",
       [](CastScene& s) { s.clip.gameObject().GetComponent<RectMask2D>()->SetEnabled(false); },
       {650, 250},
       {},
       {"Clipped"}},
      {"the screen resized",
       [](CastScene& s) { s.ui.world.Get<ScreenState>().SetResolution(720, 1280); },
       {700, 1260},
       {},
       {"Corner"}},
      {"a canvas scaled", [](CastScene& s) { s.ui.canvas->SetScaleFactor(2.0f); }, {250, 250}, {}, {"Inner"}},
      {"a nested canvas sorts below",
       [](CastScene& s) {
         Canvas& nested = s.inner.gameObject().AddComponent<Canvas>();
         nested.overrideSorting = true;
         // Order -1 puts Inner below the root canvas at 0, so it is listed after Outer although it
         // becomes Outer's child.
         nested.sortingOrder = -1;
         s.inner.transform().SetParent(&s.outer.transform(), false);
       },
       {750, 750},
       {"Outer"},
       {"Outer", "Inner"}},
      {"a mask above a nested canvas shrinks",
       [](CastScene& s) {
         s.clipped.gameObject().AddComponent<Canvas>().overrideSorting = true;
         // The mask shrinks to x 500 to 600 and y 0 to 100, which excludes the point. Sorting on
         // its own canvas does not free Clipped from a mask higher up.
         s.clip.SetSizeDelta({100, 100});
       },
       {650, 150},
       {"Clipped"},
       {}},
  };
  for (const Case& c : cases) {
    Names afterACast;
    {
      // The inner block destroys this scene before the fresh one is built. The cast before the
      // change is what gives a stale result the chance to show.
      CastScene warm;
      EXPECT_EQ(Hits(warm.ui.world, c.at), c.before) << c.change;
      c.apply(warm);
      afterACast = Hits(warm.ui.world, c.at);
    }
    EXPECT_EQ(afterACast, c.after) << c.change;
    CastScene fresh;  // one world at a time
    c.apply(fresh);
    // Comparing with the warm result as well as the expected names catches a difference between
    // the two paths directly.
    EXPECT_EQ(Hits(fresh.ui.world, c.at), afterACast) << c.change;
  }
}

}  // namespace
}  // namespace engine
