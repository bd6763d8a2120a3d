// Pointer dispatch onto colliders seen through the main camera: who gets the
// press, the drags, the up and the click, per finger, and when.
#include "tests/platform/input/PointerTestScene.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/input/PhysicsRaycaster.h"

using namespace input_test;

namespace {

// Unit boxes at x = -1.5 and 1.5 leave a gap between them, where a test can place another box at x
// = 0. The recorders are kept by reference so that tests can disable them or read their drag data.
// The initializers use the base's world and log, which are built first.
struct PointerDispatch : PointerScene {
  GameObject& left = Box("Left", {-1.5f, 0, 10});
  GameObject& right = Box("Right", {1.5f, 0, 10});
  Recorder& leftRec = Listen(left);
  Recorder& rightRec = Listen(right);
};

}  // namespace

TEST_F(PointerDispatch, APressOnAColliderReachesItsObjectWithTheHit) {
  const PointerEventData* seen = nullptr;
  // Keeps the address of the event data rather than a copy. The checks read it after the frame, so
  // they depend on the event system holding on to a finger's data while the finger is down.
  struct Peek : Component, IPointerDownHandler {
    const PointerEventData** out = nullptr;
    void OnPointerDown(PointerEventData& d) override { *out = &d; }
  };
  left.AddComponent<Peek>().out = &seen;

  input.TouchDown(0, ScreenOf(left));
  Frame();
  EXPECT_EQ(Take(), (Log{"Left.enter#0", "Left.down#0"}));
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->pointerId, 0);
  EXPECT_EQ(seen->position, ScreenOf(left));
  EXPECT_EQ(seen->pressPosition, ScreenOf(left));
  EXPECT_EQ(seen->delta, Vector2(0, 0));
  EXPECT_EQ(seen->clickCount, 1);
  EXPECT_EQ(seen->pointerCurrentRaycast.gameObject.Get(), &left);
  // The box is centred at z = 10 with a half size of 0.5, so its near face is at 9.5.
  EXPECT_NEAR(seen->pointerCurrentRaycast.worldPosition.z, 9.5f, 1e-3f) << "the box's front face";
  const Ray ray = camera->ScreenPointToRay(ScreenOf(left));
  EXPECT_NEAR(seen->pointerCurrentRaycast.distance,
              glm::distance(ray.origin, seen->pointerCurrentRaycast.worldPosition), 1e-3f);
  EXPECT_EQ(events.PressedObject(0), &left);
}

TEST_F(PointerDispatch, DragsAndTheUpStayWithThePressedObjectAfterTheFingerLeavesIt) {
  input.TouchDown(0, ScreenOf(left));
  Frame();
  Take();
  // One move produces four notifications in a fixed order: exit and enter for what is under the
  // finger, then begin and the first drag for the pressed object.
  input.TouchMove(0, ScreenOf(right));
  Frame();
  EXPECT_EQ(Take(), (Log{"Left.exit#0", "Right.enter#0", "Left.begin#0", "Left.drag#0"}));
  input.TouchMove(0, Nowhere());
  Frame();
  EXPECT_EQ(Take(), (Log{"Right.exit#0", "Left.drag#0"}));
  // The finger was last over nothing, and lifting it over Right does not enter Right: an up sends
  // neither enter nor exit for the place where it lands.
  input.TouchUp(0, ScreenOf(right));
  Frame();
  EXPECT_EQ(Take(), (Log{"Left.up#0", "Left.end#0"})) << "no click: lifted over another object";
  EXPECT_EQ(events.PressedObject(0), nullptr);
  EXPECT_EQ(events.LastPressedObject(0), &left);
}

TEST_F(PointerDispatch, AClickIsAnUpOverThePressedObject) {
  struct Case {
    const char* what;
    bool wanderOff;  // leave the object and come back before lifting
  };
  for (const Case c : {Case{"tap", false}, Case{"off and back", true}}) {
    input.TouchDown(0, ScreenOf(left));
    // Wandering off starts a drag, but Left handles both press and drag, so the click survives. It
    // would be lost if another object had taken the drag.
    if (c.wanderOff) {
      input.TouchMove(0, Nowhere());
      input.TouchMove(0, ScreenOf(left, {2, 0}));
    }
    input.TouchUp(0, ScreenOf(left, {2, 0}));
    Frame();
    const Log got = Take();
    // The two cases log different notifications before the up, so the up is searched for and only
    // its successor compared. Both asserts are needed before up[1] may be read.
    const auto up = std::find(got.begin(), got.end(), "Left.up#0");
    ASSERT_NE(up, got.end()) << c.what;
    ASSERT_NE(up + 1, got.end()) << c.what;
    EXPECT_EQ(up[1], "Left.click#0") << c.what;
    // A second's pause keeps the next round's press from counting as a quick repeat of this one.
    world.StepSeconds(1.0);
  }
}

TEST_F(PointerDispatch, HandlersAreFoundOnTheHitObjectOrItsParents) {
  // Root (down) > Middle (click only, disabled recorder) > Tip (collider, no handler)
  GameObject& root = Empty("Root");
  GameObject& middle = Empty("Middle", &root.transform());
  GameObject& tip = Box("Tip", {0, 3, 10}, &middle.transform());
  Listen(root);
  Listen<ClickOnly>(middle);
  // This recorder could take the down, being nearer to Tip than Root is. Disabled, it must be
  // passed over in the search up the parents.
  Listen(middle).SetEnabled(false);

  // The search for a down handler starts at Tip and ends at Root, while the one for a click
  // handler ends at Middle. A click needs both to be the same object, so none is sent here.
  input.TouchDown(1, ScreenOf(tip));
  input.TouchUp(1, ScreenOf(tip));
  Frame();
  EXPECT_EQ(Take(), (Log{"Root.enter#1", "Root.down#1", "Root.up#1", "Root.exit#1"}))
      << "down bubbles to Root; the click handler on Middle is not the pressed object";

  // Now no down handler is left on the way up, so Middle becomes the pressed object. It handles
  // neither down nor up, which leaves the click as the single log entry.
  root.GetComponent<Recorder>()->SetEnabled(false);
  input.TouchDown(1, ScreenOf(tip));
  input.TouchUp(1, ScreenOf(tip));
  Frame();
  EXPECT_EQ(Take(), (Log{"Middle.click#1"})) << "with no down handler the click handler takes the press";
}

TEST_F(PointerDispatch, TwoFingersPressTwoObjectsAtOnce) {
  input.TouchDown(0, ScreenOf(left));
  input.TouchDown(1, ScreenOf(right));
  Frame();
  EXPECT_EQ(Take(), (Log{"Left.enter#0", "Left.down#0", "Right.enter#1", "Right.down#1"}));
  // Finger 1 is queued first and comes first in the log: dispatch follows the order of the events,
  // not the finger numbers.
  input.TouchMove(1, ScreenOf(right, {0, 10}));
  input.TouchMove(0, ScreenOf(left, {0, -10}));
  Frame();
  EXPECT_EQ(Take(), (Log{"Right.begin#1", "Right.drag#1", "Left.begin#0", "Left.drag#0"}));
  EXPECT_EQ(events.PressedObject(0), &left);
  EXPECT_EQ(events.PressedObject(1), &right);
  // Having dragged does not cost the click, since the finger is still over the object it pressed.
  // The closing order is up, click, end, exit.
  input.TouchUp(0, ScreenOf(left, {0, -10}));
  Frame();
  EXPECT_EQ(Take(), (Log{"Left.up#0", "Left.click#0", "Left.end#0", "Left.exit#0"}));
  EXPECT_EQ(events.PressedObject(1), &right) << "the other finger still holds its object";
  input.TouchUp(1, ScreenOf(right, {0, 10}));
  Frame();
  EXPECT_EQ(Take(), (Log{"Right.up#1", "Right.click#1", "Right.end#1", "Right.exit#1"}));
}

TEST_F(PointerDispatch, EnterAndExitFollowWhatIsUnderAMovingPointer) {
  // Both boxes under one parent that also listens: it stays entered between them.
  GameObject& group = Empty("Group");
  left.transform().SetParent(&group.transform());
  right.transform().SetParent(&group.transform());
  Listen(group);
  input.TouchDown(0, Nowhere());
  Frame();
  EXPECT_EQ(Take(), Log{});
  // Enter goes to the hit object first and then up through its parents, hence Left before Group.
  input.TouchMove(0, ScreenOf(left));
  Frame();
  EXPECT_EQ(Take(), (Log{"Left.enter#0", "Group.enter#0"}));
  input.TouchMove(0, ScreenOf(left, {3, 3}));
  Frame();
  EXPECT_EQ(Take(), Log{}) << "still over the same object";
  // Group is a parent of both the old and the new object, so it is neither left nor entered again;
  // the notifications stop below the shared parent.
  input.TouchMove(0, ScreenOf(right));
  Frame();
  EXPECT_EQ(Take(), (Log{"Left.exit#0", "Right.enter#0"}));
  EXPECT_TRUE(events.IsPointerOverGameObject(0));
  input.TouchMove(0, Nowhere());
  Frame();
  EXPECT_EQ(Take(), (Log{"Right.exit#0", "Group.exit#0"}));
  EXPECT_FALSE(events.IsPointerOverGameObject(0));
  // The move is what enters Right. The finger went down over nothing, so the lift has no press to
  // end and just leaves both objects.
  input.TouchMove(0, ScreenOf(right));
  input.TouchUp(0, ScreenOf(right));
  Frame();
  EXPECT_EQ(Take(), (Log{"Right.enter#0", "Group.enter#0", "Right.exit#0", "Group.exit#0"}))
      << "a lifted finger leaves everything; no press, so no up or click";
}

TEST_F(PointerDispatch, AnObjectMovingUnderAStillFingerIsEnteredAndLeft) {
  // Taken before the boxes move: ScreenOf follows an object, while the finger has to stay where it
  // is.
  const Vector2 at = ScreenOf(right);
  input.TouchDown(0, at);
  Frame();
  Take();
  // No touch event is queued for this frame. The exit can come only from casting again under a
  // finger that is held still.
  right.transform().SetPosition({1.5f, 4, 10});
  Frame();
  EXPECT_EQ(Take(), (Log{"Right.exit#0"}));
  // Left takes over the spot that Right had, so the same still finger now enters Left although its
  // press belongs to Right.
  left.transform().SetPosition({1.5f, 0, 10});
  Frame();
  EXPECT_EQ(Take(), (Log{"Left.enter#0"}));
  EXPECT_EQ(events.RaycastObject(0), &left);
  EXPECT_EQ(events.PressedObject(0), &right) << "the press stays where it was";
}

TEST_F(PointerDispatch, TheDeltaIsTheMovementSinceThePreviousNotification) {
  const Vector2 start = ScreenOf(left);
  input.TouchDown(0, start);
  Frame();
  input.TouchMove(0, start + Vector2(10, 0));
  // A repeated position sends nothing and does not disturb the reference point: the next delta is
  // (25, 5) - (10, 0) = (15, 5). The last one reaches across the frame boundary: (20, 5) - (25, 5)
  // = (-5, 0).
  input.TouchMove(0, start + Vector2(10, 0));  // no movement: no drag
  input.TouchMove(0, start + Vector2(25, 5));
  Frame();
  input.TouchMove(0, start + Vector2(20, 5));
  Frame();
  EXPECT_EQ(leftRec.dragDeltas, (std::vector<Vector2>{{10, 0}, {15, 5}, {-5, 0}}));
  EXPECT_EQ(leftRec.dragPositions.back(), start + Vector2(20, 5));
}

TEST_F(PointerDispatch, QueuedTouchesAreDispatchedOnTheNextFrameNotAtOnce) {
  // A handler that queues a touch during dispatch sees it dispatched a frame later.
  struct Requeue : Component, IPointerUpHandler {
    InputSystem* input = nullptr;
    Vector2 at{0, 0};
    void OnPointerUp(PointerEventData&) override { input->TouchDown(9, at); }
  };
  auto& requeue = left.AddComponent<Requeue>();
  requeue.input = &input;
  requeue.at = ScreenOf(right);

  input.TouchDown(0, ScreenOf(left));
  EXPECT_EQ(Take(), Log{});
  Frame();
  EXPECT_EQ(Take(), (Log{"Left.enter#0", "Left.down#0"}));
  // The up handler queues finger 9 during this frame, yet the log holds just the end of finger 0's
  // gesture; the next frame brings the new press.
  input.TouchUp(0, ScreenOf(left));
  Frame();
  EXPECT_EQ(Take(), (Log{"Left.up#0", "Left.click#0", "Left.exit#0"}));
  Frame();
  EXPECT_EQ(Take(), (Log{"Right.enter#9", "Right.down#9"}));
}

TEST_F(PointerDispatch, WithMultiTouchOffTheSecondFingerIsNotDispatched) {
  Input::SetMultiTouchEnabled(false);
  input.TouchDown(0, ScreenOf(left));
  input.TouchDown(1, ScreenOf(right));
  Frame();
  // Finger 1 goes on moving and outlasts finger 0. Being ignored at its down, it is not picked up
  // once the first finger has gone.
  input.TouchMove(1, ScreenOf(right, {5, 5}));
  input.TouchUp(0, ScreenOf(left));
  Frame();
  input.TouchUp(1, ScreenOf(right, {5, 5}));
  Frame();
  EXPECT_EQ(Take(), (Log{"Left.enter#0", "Left.down#0", "Left.up#0", "Left.click#0", "Left.exit#0"}));
  // An ignored finger gets no pointer data at all, so callers asking by finger id must expect
  // null.
  EXPECT_EQ(events.GetPointerData(1), nullptr);
}

TEST_F(PointerDispatch, TouchTrackingReadsThePressedLastPressedAndHitObjectsPerFinger) {
  std::vector<std::tuple<int, GameObject*, GameObject*>> presses;
  // The event reports each finger's down, even one that finds no handler or hits nothing, with
  // null in the place of what was not found.
  events.PointerPressed.Add(
      [&](int id, GameObject* pressed, GameObject* hit) { presses.emplace_back(id, pressed, hit); });
  GameObject& plain = Box("Plain", {0, -3, 10});  // a collider without handlers

  // Three outcomes side by side: a hit with a handler, a hit without one (nothing pressed, but the
  // object is still known as hit), and no hit.
  input.TouchDown(0, ScreenOf(left));
  input.TouchDown(1, ScreenOf(plain));
  input.TouchDown(2, Nowhere());
  Frame();
  EXPECT_EQ(presses, (std::vector<std::tuple<int, GameObject*, GameObject*>>{
                         {0, &left, &left}, {1, nullptr, &plain}, {2, nullptr, nullptr}}));
  EXPECT_EQ(events.RaycastObject(1), &plain);
  EXPECT_EQ(events.PressRaycastObject(1), &plain);
  EXPECT_EQ(events.PressedObject(1), nullptr);

  // After the move the queries part: pressed and press hit stay with Left, where the finger went
  // down, and the current hit follows it to Right.
  input.TouchMove(0, ScreenOf(right));
  Frame();
  EXPECT_EQ(events.PressedObject(0), &left);
  EXPECT_EQ(events.RaycastObject(0), &right);
  EXPECT_EQ(events.PressRaycastObject(0), &left);

  input.TouchUp(0, ScreenOf(right));
  Frame();
  // On the frame the finger lifts (and after): nothing pressed, the last press kept.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(events.PressedObject(0), nullptr);
  EXPECT_EQ(events.LastPressedObject(0), &left);
  EXPECT_EQ(events.GetPointerData(7), nullptr);
}

TEST_F(PointerDispatch, IsPointerOverGameObjectWithoutAFingerAsksAboutTheMouseFinger) {
  EXPECT_FALSE(events.IsPointerOverGameObject());
  // Finger 4 goes down before 5 and so becomes the mouse finger. The ids are above 0 to show that
  // the order of going down decides, not the number.
  input.TouchDown(4, ScreenOf(left));
  input.TouchDown(5, Nowhere());
  Frame();
  EXPECT_TRUE(events.IsPointerOverGameObject()) << "finger 4 went down first";
  EXPECT_FALSE(events.IsPointerOverGameObject(5));
  input.TouchUp(4, ScreenOf(left));
  Frame();
  EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(PointerDispatch, DisabledOrInactiveHandlersReceiveNothing) {
  // Disabling the one handler silences the enter as well as the down, and leaves the finger
  // without a pressed object even though the collider is hit.
  leftRec.SetEnabled(false);
  input.TouchDown(0, ScreenOf(left));
  Frame();
  EXPECT_EQ(Take(), Log{});
  EXPECT_EQ(events.PressedObject(0), nullptr);
  // Ends finger 0's touch, so that the second half deals with finger 1 alone.
  input.TouchUp(0, ScreenOf(left));
  Frame();

  // Pressed, then the object goes inactive mid-drag: the rest of the gesture is silent.
  input.TouchDown(1, ScreenOf(right));
  Frame();
  Take();
  // Right is already pressed and entered, so drag, up, click and exit would all be due to it;
  // being inactive, it receives none.
  right.SetActive(false);
  input.TouchMove(1, ScreenOf(right, {10, 0}));
  input.TouchUp(1, ScreenOf(right, {10, 0}));
  Frame();
  EXPECT_EQ(Take(), Log{});
}

TEST_F(PointerDispatch, ObjectsDestroyedDuringAGestureAreSkipped) {
  // Destroy takes effect at the end of the frame, so the recorder on the same object still logs
  // the down of the frame in which it is destroyed.
  struct DestroyOnDown : Component, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { world().Destroy(&gameObject()); }
  };
  left.AddComponent<DestroyOnDown>();
  // The position is saved because `left` refers to a destroyed object once the frame is over.
  const Vector2 at = ScreenOf(left);
  input.TouchDown(0, at);
  Frame();
  EXPECT_EQ(Take(), (Log{"Left.enter#0", "Left.down#0"}));
  EXPECT_EQ(events.PressedObject(0), nullptr) << "gone at the end of the frame";
  input.TouchMove(0, at + Vector2(5, 0));
  input.TouchUp(0, at + Vector2(5, 0));
  Frame();
  EXPECT_EQ(Take(), Log{});
}

// Without the two boxes of the other fixture: each round builds its own scene, which is then
// unloaded together with its camera and objects.
struct SceneUnload : PointerScene {};

TEST_F(SceneUnload, AHandlerThatUnloadsTheSceneAtOnceEndsTheDispatchQuietly) {
  // Objects of an unloaded scene die at once, in the middle of the dispatch.
  struct UnloadOn : Component, IPointerDownHandler, IPointerUpHandler, IPointerExitHandler {
    bool onExit = false;
    void OnPointerDown(PointerEventData&) override {}
    void Unload() { world().UnloadScene(world().ActiveScene()); }
    void OnPointerUp(PointerEventData&) override {
      if (!onExit) Unload();
    }
    void OnPointerExit(PointerEventData&) override {
      if (onExit) Unload();
    }
  };
  for (bool onExit : {false, true}) {
    Scene& scene = world.CreateScene(onExit ? "B" : "A");
    // New objects go into the active scene, and Unload removes the active scene, so this has to
    // come before the objects are made.
    world.SetActiveScene(scene);
    // ScreenOf projects through `camera`, which must be pointed at this round's camera; the one
    // from the first round died with its scene.
    camera = &world.CreateObject("Camera").AddComponent<Camera>();
    camera->gameObject().SetTag("MainCamera");
    GameObject& a = Box("A", {0, 0, 10});
    GameObject& b = Box("B", {1.5f, 0, 10});
    a.AddComponent<UnloadOn>().onExit = onExit;
    Listen(b);
    // Both points are worked out while A and B exist. After the frame the references dangle, so
    // the checks go through the event system alone.
    const Vector2 onA = ScreenOf(a), onB = ScreenOf(b);
    input.TouchDown(0, onA);
    Frame();
    // In the first round the exit does nothing and the up unloads. In the second the exit unloads,
    // and the up still in the queue has to cope with a pressed object that is gone.
    input.TouchMove(0, onB);  // the exit from A unloads (second round)
    input.TouchUp(0, onB);    // the up to A unloads (first round)
    Frame();
    EXPECT_EQ(events.PressedObject(0), nullptr);
    EXPECT_FALSE(events.IsPointerOverGameObject(0));
  }
}

TEST_F(PointerDispatch, ADragTakenByAnotherObjectEndsThePressWithoutAClick) {
  // A drag-only parent (a list) around a press-only child (a button).
  struct DragOnly : Component, IDragHandler {
    int drags = 0;
    void OnDrag(PointerEventData&) override { ++drags; }
  };
  GameObject& list = Empty("List");
  left.transform().SetParent(&list.transform());
  auto& dragger = list.AddComponent<DragOnly>();
  // Leaves out the drag interfaces on purpose: the search for a drag handler passes Left and finds
  // the list.
  struct PressOnly : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::vector<std::string> got;
    void OnPointerDown(PointerEventData&) override { got.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { got.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { got.push_back("click"); }
  };
  // The fixture's recorder handles drags too and sits on Left. Left enabled, it would take the
  // drag before the list could.
  leftRec.SetEnabled(false);
  auto& button = left.AddComponent<PressOnly>();
  input.TouchDown(0, ScreenOf(left));
  input.TouchMove(0, ScreenOf(left, {3, 0}));
  // The finger lifts over the very object it pressed, yet no click follows, because the drag went
  // to the list. The button still gets its up, so it can leave its pressed state.
  input.TouchUp(0, ScreenOf(left, {3, 0}));
  Frame();
  EXPECT_EQ(button.got, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(dragger.drags, 1);
}

TEST_F(PointerDispatch, QuickPressesOnTheSameObjectCountClicks) {
  std::vector<int> counts;
  struct Counter : Component, IPointerClickHandler {
    std::vector<int>* counts = nullptr;
    void OnPointerClick(PointerEventData& d) override { counts->push_back(d.clickCount); }
  };
  left.AddComponent<Counter>().counts = &counts;
  // Down and up take a frame each, so two taps in a row are a few hundredths of a second apart and
  // count as quick.
  auto tap = [&] {
    input.TouchDown(0, ScreenOf(left));
    Frame();
    input.TouchUp(0, ScreenOf(left));
    Frame();
  };
  tap();
  tap();
  // The pause ends the series, so the third tap starts again at 1 although it hits the same
  // object.
  world.StepSeconds(1.0);
  tap();
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST_F(PointerDispatch, APressElsewhereClearsTheSelection) {
  // Selects itself when pressed, as an input field would; the event system then reports the change
  // back through the select and deselect handlers.
  struct Selectable : Component, IPointerDownHandler, ISelectHandler, IDeselectHandler {
    std::vector<std::string> got;
    void OnPointerDown(PointerEventData&) override { EventSystem::current()->SetSelectedGameObject(&gameObject()); }
    void OnSelect(BaseEventData&) override { got.push_back("select"); }
    void OnDeselect(BaseEventData&) override { got.push_back("deselect"); }
  };
  auto& field = left.AddComponent<Selectable>();
  input.TouchDown(0, ScreenOf(left));
  input.TouchUp(0, ScreenOf(left));
  Frame();
  EXPECT_EQ(events.currentSelectedGameObject(), &left);
  // The press must not clear the selection before the handler sets it again, or the list would
  // hold a deselect and a second select.
  input.TouchDown(0, ScreenOf(left));
  input.TouchUp(0, ScreenOf(left));
  Frame();
  EXPECT_EQ(field.got, (std::vector<std::string>{"select"})) << "pressing the selection again keeps it";
  // Right's recorder does not select anything, so this press leaves the selection empty and Left
  // is told.
  input.TouchDown(0, ScreenOf(right));
  Frame();
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
  EXPECT_EQ(field.got, (std::vector<std::string>{"select", "deselect"}));
}

TEST_F(PointerDispatch, CamerasCastForCollidersPerTheirPhysicsRaycaster) {
  // The object hit by the press is still known after the lift, so a whole tap can be made before
  // asking. Lifting also lets the next call put finger 0 down again.
  auto pressOnLeft = [&] {
    input.TouchDown(0, ScreenOf(left));
    input.TouchUp(0, ScreenOf(left));
    Frame();
    return events.PressRaycastObject(0);
  };
  EXPECT_EQ(pressOnLeft(), &left) << "the main camera casts without a raycaster";

  auto& raycaster = camera->gameObject().AddComponent<PhysicsRaycaster>();
  // All bits but bit 8, so the camera stops seeing Left as soon as it moves to layer 8.
  raycaster.eventMask = ~(1 << 8);
  left.SetLayer(8);
  EXPECT_EQ(pressOnLeft(), nullptr) << "its mask leaves out layer 8";

  // The mask lets layer 8 through again, so the missing hit below is due to the disabled raycaster
  // and nothing else.
  raycaster.eventMask = ~0;
  raycaster.SetEnabled(false);
  EXPECT_EQ(pressOnLeft(), nullptr) << "a disabled raycaster stops the camera";

  // A second camera further back, marked, sees the box too.
  GameObject& other = world.CreateObject("Other Camera");
  other.transform().SetPosition({0, 0, -10});
  other.AddComponent<Camera>();
  EXPECT_EQ(pressOnLeft(), nullptr) << "an unmarked camera other than the main one does not cast";
  other.AddComponent<PhysicsRaycaster>();
  // The point has to come from this camera's own projection. Left is 1.5 to the side at 20 units
  // from here but at 10 from the main camera; a ray through the main camera's point would be 3
  // units off at that distance and miss.
  const Vector3 seen = other.GetComponent<Camera>()->WorldToScreenPoint(left.transform().position());
  input.TouchDown(0, {seen.x, seen.y});
  input.TouchUp(0, {seen.x, seen.y});
  Frame();
  // The main camera's raycaster is still disabled, so this hit comes from the second camera.
  EXPECT_EQ(events.PressRaycastObject(0), &left);
}

TEST_F(PointerDispatch, CamerasOfEqualDepthCastInTheOrderTheyWereCreated) {
  // A second camera behind the main one sees the middle box through the same screen point.
  GameObject& middle = Box("Middle", {0, 0, 10});
  GameObject& back = world.CreateObject("Back Camera");
  back.transform().SetPosition({0, 0, -10});
  Camera& backCamera = back.AddComponent<Camera>();
  back.AddComponent<PhysicsRaycaster>();
  // Returns the hit distances in the order RaycastAll gives them. The box is about 10 units
  // further from the back camera, so the distances tell which camera made which hit.
  auto distances = [&] {
    PointerEventData data;
    data.position = ScreenOf(middle);
    std::vector<RaycastResult> hits;
    events.RaycastAll(data, hits);
    std::vector<float> out;
    for (const RaycastResult& hit : hits) out.push_back(hit.distance);
    return out;
  };
  const std::vector<float> mainFirst = distances();
  ASSERT_EQ(mainFirst.size(), 2u);
  EXPECT_LT(mainFirst[0], mainFirst[1]);

  // Switching the camera off and on would move it behind the other one if the order followed
  // enabling rather than creation.
  camera->SetEnabled(false);
  camera->SetEnabled(true);
  EXPECT_EQ(distances(), mainFirst) << "enabled again, the main camera still casts first";

  // The greater depth outweighs nearness: hits are ordered by camera first, so the farther one now
  // leads.
  backCamera.depth = 1;
  const std::vector<float> backFirst = distances();
  ASSERT_EQ(backFirst.size(), 2u);
  EXPECT_GT(backFirst[0], backFirst[1]) << "a deeper camera casts first";

  // No frame is run before the next cast, so the camera still exists and has to be skipped because
  // its destruction is pending.
  world.Destroy(&back);
  EXPECT_EQ(distances().size(), 1u) << "a camera waiting for destruction no longer casts";
}
