// Interface graphics under the pointer: they come before colliders, and ui
// buttons take clicks.
#include "tests/platform/input/PointerTestScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace input_test;

namespace {

// The box stands behind the canvas and has a recorder, so a touch that slips past the interface to
// the collider shows up in the log.
struct InterfacePointer : PointerScene {
  GameObject& box = Box("Box", {0, 0, 10});
  GameObject& canvas = Empty("Canvas");

  InterfacePointer() {
    Listen(box);
    canvas.AddComponent<Canvas>();
  }

  // A 200 px square image centred on `at` (screen pixels) on the overlay canvas.
  Image& Panel(const char* name, Vector2 at) {
    GameObject& g = Empty(name, &canvas.transform());
    Image& image = g.AddComponent<Image>();
    RectTransform& rt = image.rectTransform();
    // With both anchors in the canvas's lower-left corner, the anchored position counts from there
    // in pixels and the size delta is the full size.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetSizeDelta({200, 200});
    rt.SetAnchoredPosition(at);
    return image;
  }
};

}  // namespace

TEST_F(InterfacePointer, AGraphicOverAColliderTakesThePress) {
  Image& panel = Panel("Panel", ScreenOf(box));
  Listen(panel.gameObject());
  // Both events are queued before one frame, so the whole gesture from enter to exit is dispatched
  // in a single step.
  input.TouchDown(0, ScreenOf(box));
  input.TouchUp(0, ScreenOf(box));
  Frame();
  EXPECT_EQ(Take(), (Log{"Panel.enter#0", "Panel.down#0", "Panel.up#0", "Panel.click#0", "Panel.exit#0"}));
  EXPECT_TRUE(events.GetPointerData(0)->pointerPressRaycast.fromInterface);

  // A graphic that is not a raycast target, or under a group that lets touches through, is not hit.
  struct Case {
    const char* what;
    void (*set)(Image&);
  };
  for (const Case c : {Case{"no raycast target", [](Image& i) { i.raycastTarget = false; }},
                       Case{"group passes touches",
                            [](Image& i) { i.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; }}}) {
    Image& other = Panel("Other", ScreenOf(box));
    c.set(other);
    // The first panel lies over the same point and would take the press itself, so it has to be
    // out of the way.
    panel.gameObject().SetActive(false);
    input.TouchDown(0, ScreenOf(box));
    input.TouchUp(0, ScreenOf(box));
    Frame();
    EXPECT_EQ(events.PressRaycastObject(0), &box) << c.what;
    // The frame lets the destruction finish, and the discarded log keeps this round's
    // notifications out of later checks.
    world.Destroy(&other.gameObject());
    Frame();
    Take();
  }
}

TEST_F(InterfacePointer, TheTopmostGraphicWinsAndTheOneBelowGetsNothing) {
  // Around the box's centre, Below spans x from -100 to 100 and Above from -50 to 150, so the
  // press at 10 is inside both.
  Listen(Panel("Below", ScreenOf(box)).gameObject());
  Listen(Panel("Above", ScreenOf(box, {50, 0})).gameObject());  // later in the hierarchy: drawn on top
  input.TouchDown(0, ScreenOf(box, {10, 0}));
  Frame();
  EXPECT_EQ(Take(), (Log{"Above.enter#0", "Above.down#0"}));
}

TEST_F(InterfacePointer, AButtonIsClickedWhenReleasedOverIt) {
  Image& image = Panel("Play", ScreenOf(box));
  Button& button = image.gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });

  input.TouchDown(0, ScreenOf(box));
  // 20 px off centre is still inside the panel, which reaches 100 px each way, so this counts as
  // released over the button.
  input.TouchUp(0, ScreenOf(box, {20, 0}));
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events.LastPressedObject(0), &image.gameObject()) << "touch tracking finds the button";

  input.TouchDown(0, ScreenOf(box));
  input.TouchMove(0, Nowhere());
  input.TouchUp(0, Nowhere());
  Frame();
  EXPECT_EQ(clicks, 1) << "lifted elsewhere";

  // The image remains a raycast target, so a button that refuses the click still keeps the touch
  // from the box.
  button.interactable = false;
  input.TouchDown(0, ScreenOf(box));
  input.TouchUp(0, ScreenOf(box));
  Frame();
  EXPECT_EQ(clicks, 1) << "not interactable";
  EXPECT_EQ(Take(), Log{}) << "the collider behind never saw a touch";
}
