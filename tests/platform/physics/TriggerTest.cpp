// Trigger and contact reporting: which pairs report, when enter, stay and exit
// arrive, who hears them, and what disabling, deactivating or destroying does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "platform/engine/Log.h"
#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace {

using namespace engine;
using namespace physics_test;
using Lines = std::vector<std::string>;

// Moves its object by `delta` each frame: through its body in FixedUpdate, or
// through the transform in Update.
class Mover : public Component {
 public:
  Mover(Vector3 delta, bool throughBody) : _delta(delta), _throughBody(throughBody) {}
  // The body is used without a null check, so an object moved this way needs a Rigidbody. The
  // target is counted from the body's position, giving one delta per fixed step.
  void FixedUpdate() override {
    if (!_throughBody) return;
    Rigidbody* body = GetComponent<Rigidbody>();
    body->MovePosition(body->position() + _delta);
  }
  // Moves per frame rather than per fixed step; the two ways cover the same path only while a
  // frame holds exactly one fixed step.
  void Update() override {
    if (!_throughBody) transform().Translate(_delta, true);
  }

 private:
  Vector3 _delta;
  bool _throughBody;
};

// Runs whatever a test hands it from inside the callbacks.
class Reaction : public Component {
 public:
  // Slots left empty are skipped by the overrides below, since calling an empty std::function
  // throws.
  std::function<void(Collider&)> onTriggerEnter, onTriggerStay;
  std::function<void(const Collision&)> onCollisionEnter;
  void OnTriggerEnter(Collider& other) override {
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerStay(Collider& other) override {
    if (onTriggerStay) onTriggerStay(other);
  }
  void OnCollisionEnter(const Collision& c) override {
    if (onCollisionEnter) onCollisionEnter(c);
  }
};

// Clears the log first, so the result holds just what this one world step delivered. It returns a
// copy, which stays as it is when later frames write to the log.
Lines Frame(World& world, Lines& log, float dt = kDt) {
  log.clear();
  world.Step(dt);
  return log;
}

// A collider enabled again is enabled last, so its side may now come second.
Lines Sorted(Lines lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

// A static trigger "zone" at the origin and a kinematic sphere "tool" with a
// recorder on each, the tool starting inside the zone.
struct ZoneAndTool {
  // Members are initialised in the order they are declared, so the world must stay first: the
  // objects and colliders below are made in it.
  World world;
  Lines log;
  GameObject& zone = MakeObject(world, "zone", {0, 0, 0});
  BoxCollider& zoneCollider = AddBox(zone, {1, 1, 1}, true);
  // With radius 0.25 the tool spans -0.05 to 0.45 on x, wholly within the zone's half width of
  // 0.5.
  GameObject& tool = MakeObject(world, "tool", {0.2f, 0, 0});
  SphereCollider& toolCollider = AddSphere(tool, 0.25f);
  // Without a body on either side the pair would be static against static and would report
  // nothing.
  Rigidbody& toolBody = AddKinematic(tool);

  // The recorders are given the address of log, so a ZoneAndTool must stay where it was built.
  ZoneAndTool() {
    zone.AddComponent<Recorder>(&log);
    tool.AddComponent<Recorder>(&log);
  }
};

// A line reads receiver, callback, other object. Most tests compare the order of lines too, and
// the zone, whose collider was enabled first, is told first.
const Lines kBothEnter{"zone TriggerEnter tool", "tool TriggerEnter zone"};
const Lines kBothStay{"zone TriggerStay tool", "tool TriggerStay zone"};
const Lines kBothExit{"zone TriggerExit tool", "tool TriggerExit zone"};

TEST(TriggerTest, KinematicToolPassingThroughAZoneEntersStaysAndExitsOnce) {
  for (const bool throughBody : {true, false}) {
    SCOPED_TRACE(throughBody ? "moved by MovePosition" : "moved by its transform");
    World world;
    Lines log;
    GameObject& zone = MakeObject(world, "zone", {0, 0, 0});
    AddBox(zone, {1, 1, 1}, true);
    zone.AddComponent<Recorder>(&log);
    GameObject& tool = MakeObject(world, "tool", {-2, 0, 0});
    AddSphere(tool, 0.25f);
    AddKinematic(tool);
    tool.AddComponent<Recorder>(&log);
    tool.AddComponent<Mover>(Vector3{0.25f, 0, 0}, throughBody);

    // The physics step of frame k sees the tool at x = -2 + 0.25 (k - 1); it
    // overlaps the zone while |x| < 0.75, from frame 7 to 11.
    std::map<int, Lines> heard;
    // Silent frames leave no entry in the map, so the comparison below also proves that nothing
    // came outside the expected frames.
    for (int frame = 1; frame <= 16; ++frame)
      if (Lines lines = Frame(world, log); !lines.empty()) heard[frame] = lines;
    // Frame 6 has the tool at -0.75, just touching (0.5 + 0.25), which is no overlap yet. Frame 7
    // at -0.5 enters, frame 11 at 0.5 still stays, and frame 12 at 0.75 touches again and exits.
    // Quarter steps are exact in floating point, so these borders do not drift.
    const std::map<int, Lines> expected{{7, kBothEnter}, {8, kBothStay},  {9, kBothStay},
                                        {10, kBothStay}, {11, kBothStay}, {12, kBothExit}};
    EXPECT_EQ(heard, expected);
  }
}

// The first 0.01 frame is too short for a fixed step, the second completes one, and a frame of
// 0.06 holds three.
TEST(TriggerTest, StayComesOncePerFixedStepNotPerFrame) {
  ZoneAndTool s;
  EXPECT_EQ(Frame(s.world, s.log, 0.01f), Lines{}) << "no fixed step in this frame";
  EXPECT_EQ(Frame(s.world, s.log, 0.01f), kBothEnter);
  // Three full rounds, zone then tool in each; the steps of one long frame are delivered one after
  // the other, not merged.
  Lines three = kBothStay;
  three.insert(three.end(), kBothStay.begin(), kBothStay.end());
  three.insert(three.end(), kBothStay.begin(), kBothStay.end());
  EXPECT_EQ(Frame(s.world, s.log, 0.06f), three);
}

// Each way of switching a side off goes through three fresh setups: off for some steps and on
// again, off and on with no step between, and moved away while off.
TEST(TriggerTest, DisablingSendsNoExitAndEnablingWhileInsideEntersAgain) {
  struct Case {
    const char* name;
    std::function<void(ZoneAndTool&)> off, on;
  };
  const Case cases[] = {
      {"zone collider disabled", [](ZoneAndTool& s) { s.zoneCollider.SetEnabled(false); },
       [](ZoneAndTool& s) { s.zoneCollider.SetEnabled(true); }},
      {"tool collider disabled", [](ZoneAndTool& s) { s.toolCollider.SetEnabled(false); },
       [](ZoneAndTool& s) { s.toolCollider.SetEnabled(true); }},
      {"zone object deactivated", [](ZoneAndTool& s) { s.zone.SetActive(false); },
       [](ZoneAndTool& s) { s.zone.SetActive(true); }},
      {"tool object deactivated", [](ZoneAndTool& s) { s.tool.SetActive(false); },
       [](ZoneAndTool& s) { s.tool.SetActive(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      ZoneAndTool s;
      ASSERT_EQ(Frame(s.world, s.log), kBothEnter);
      ASSERT_EQ(Frame(s.world, s.log), kBothStay);
      c.off(s);
      EXPECT_EQ(Frame(s.world, s.log), Lines{}) << "no exit, no stay";
      // A second silent frame shows that the exit is not merely late.
      EXPECT_EQ(Frame(s.world, s.log), Lines{});
      c.on(s);
      EXPECT_EQ(Sorted(Frame(s.world, s.log)), Sorted(kBothEnter)) << "enters again on the next step";
      EXPECT_EQ(Sorted(Frame(s.world, s.log)), Sorted(kBothStay));
    }
    {
      ZoneAndTool s;
      ASSERT_EQ(Frame(s.world, s.log), kBothEnter);
      c.off(s);
      c.on(s);
      // The enter, where a stay would otherwise come, shows that disabling forgets the pair at
      // once and does not wait for the next step to notice.
      EXPECT_EQ(Sorted(Frame(s.world, s.log)), Sorted(kBothEnter)) << "off and on between two steps enters anew";
    }
    {
      ZoneAndTool s;
      ASSERT_EQ(Frame(s.world, s.log), kBothEnter);
      c.off(s);
      // Moved outside while off, the tool gets neither an enter nor a belated exit for the overlap
      // it had before.
      s.tool.transform().SetPosition({5, 0, 0});
      EXPECT_EQ(Frame(s.world, s.log), Lines{});
      c.on(s);
      EXPECT_EQ(Frame(s.world, s.log), Lines{}) << "enabled again outside: nothing to report";
    }
  }
}

// The rows show two rules. With a trigger on at least one side, the pair reports if at least one
// side has a body of either sort. Two solids report only if one of them is dynamic, so kinematic
// against static or kinematic stays silent.
TEST(TriggerTest, WhichPairsReport) {
  // None means no Rigidbody at all, which makes the collider static.
  enum Body { None, Kinematic, Dynamic };
  struct Side {
    bool trigger;
    Body body;
  };
  struct Case {
    const char* name;
    Side a, b;
    const char* heard;  // what "a" hears on the first step, or nothing
  };
  const Case cases[] = {
      {"static trigger, static solid", {true, None}, {false, None}, nullptr},
      {"static triggers", {true, None}, {true, None}, nullptr},
      {"static trigger, kinematic solid", {true, None}, {false, Kinematic}, "a TriggerEnter b"},
      {"kinematic trigger, static solid", {true, Kinematic}, {false, None}, "a TriggerEnter b"},
      {"static trigger, kinematic trigger", {true, None}, {true, Kinematic}, "a TriggerEnter b"},
      {"dynamic trigger, static solid", {true, Dynamic}, {false, None}, "a TriggerEnter b"},
      {"static solids", {false, None}, {false, None}, nullptr},
      {"kinematic solid, static solid", {false, Kinematic}, {false, None}, nullptr},
      {"kinematic solids", {false, Kinematic}, {false, Kinematic}, nullptr},
      {"dynamic solid, static solid", {false, Dynamic}, {false, None}, "a CollisionEnter b"},
      {"dynamic solid, kinematic solid", {false, Dynamic}, {false, Kinematic}, "a CollisionEnter b"},
  };
  for (const auto& c : cases) {
    World world;
    // Without gravity the dynamic rows differ from the others by their body alone, not by falling.
    world.Get<PhysicsSystem>().SetGravity(kZero);
    Lines log;
    auto make = [&](const char* name, Vector3 at, Side side) {
      GameObject& go = MakeObject(world, name, at);
      AddSphere(go, 0.5f, side.trigger);
      if (side.body != None) go.AddComponent<Rigidbody>().isKinematic = side.body == Kinematic;
      go.AddComponent<Recorder>(&log);
    };
    make("a", {0, 0, 0}, c.a);
    // Two spheres of radius 0.5 at distance 0.5 overlap deeply, so silence can only come from the
    // pairing rules.
    make("b", {0.5f, 0, 0}, c.b);
    world.Step(kDt);
    const Lines expected = c.heard ? Lines{c.heard} : Lines{};
    Lines heardByA;
    for (auto& line : log)
      if (line.rfind("a ", 0) == 0) heardByA.push_back(line);
    EXPECT_EQ(heardByA, expected) << c.name;
  }
}

// A kinematic trigger over a solid would report if the two belonged to different bodies. The tip
// has no body of its own and counts as part of its parent's, so the pair is left out.
TEST(TriggerTest, CollidersOfOneBodyNeverMeet) {
  World world;
  Lines log;
  GameObject& tool = MakeObject(world, "tool", {0, 0, 0});
  AddKinematic(tool);
  AddSphere(tool, 0.5f, true);
  GameObject& tip = world.CreateObject("tip", &tool.transform());
  AddSphere(tip, 0.5f);
  tip.AddComponent<Recorder>(&log);
  tool.AddComponent<Recorder>(&log);
  world.Step(kDt);
  EXPECT_EQ(log, Lines{});
}

// The tool has no collider itself and sits 3 above the zone; only its child reaches in. It hears
// the event as the owner of the body, after the tip, and even though its recorder is disabled.
TEST(TriggerTest, TheBodysObjectHearsItsChildCollidersAndDisabledComponentsHearToo) {
  World world;
  Lines log;
  GameObject& zone = MakeObject(world, "zone", {0, 0, 0});
  AddBox(zone, {1, 1, 1}, true);
  zone.AddComponent<Recorder>(&log);
  GameObject& tool = MakeObject(world, "tool", {0, 3, 0});
  AddKinematic(tool);
  tool.AddComponent<Recorder>(&log).SetEnabled(false);
  GameObject& tip = world.CreateObject("tip", &tool.transform());
  // Parent at y = 3 and offset -3 put the tip at the zone's centre.
  tip.transform().SetLocalPosition({0, -3, 0});
  AddSphere(tip, 0.2f);
  tip.AddComponent<Recorder>(&log);

  world.Step(kDt);
  EXPECT_EQ(log, (Lines{"zone TriggerEnter tip", "tip TriggerEnter zone", "tool TriggerEnter zone"}));
}

TEST(TriggerTest, LayerMatrixKeepsIgnoredLayersApart) {
  ZoneAndTool s;
  s.zone.SetLayer(8);
  s.tool.SetLayer(9);
  Physics::IgnoreLayerCollision(8, 9);
  // Set as (8, 9) and read as (9, 8): the order of the layers does not matter. Layer 8 still meets
  // itself.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
  EXPECT_EQ(Frame(s.world, s.log), Lines{});

  // A third argument of false lifts the ignore again, here with the layers swapped.
  Physics::IgnoreLayerCollision(9, 8, false);
  EXPECT_EQ(Frame(s.world, s.log), kBothEnter);
  // Ignoring a pair that overlaps ends it like a separation.
  Physics::IgnoreLayerCollision(8, 9);
  // Unlike disabling a collider, ignoring the layers does send the exits.
  EXPECT_EQ(Frame(s.world, s.log), kBothExit);

  LogCapture capture;
  // Layer 32 is out of range and must leave an error in the log; the capture has to exist before
  // the call to see it.
  Physics::IgnoreLayerCollision(8, 32);
  EXPECT_TRUE(capture.Contains(LogType::Error, "IgnoreLayerCollision"));
}

TEST(TriggerTest, ALayerMatrixOfANewWorldStartsClean) {
  {
    // The inner scope ends this world before the next one is made, so a matrix that outlived its
    // world would show up below.
    World world;
    Physics::IgnoreLayerCollision(3, 4);
  }
  World world;
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
}

// The overlap itself never ends, only its kind changes. Both events come in the same step, with
// the trigger's exit ahead of the collision's enter. Only the wall records, so there is one line
// per event.
TEST(TriggerTest, TurningATriggerSolidExitsTheTriggerPair) {
  World world;
  world.Get<PhysicsSystem>().SetGravity(kZero);
  Lines log;
  GameObject& wall = MakeObject(world, "wall", {0, 0, 0});
  auto& wallCollider = AddBox(wall, {1, 1, 1}, true);
  wall.AddComponent<Recorder>(&log);
  GameObject& ball = MakeObject(world, "ball", {0.6f, 0, 0});
  AddSphere(ball, 0.5f);
  ball.AddComponent<Rigidbody>();
  ASSERT_EQ(Frame(world, log), Lines{"wall TriggerEnter ball"});
  wallCollider.isTrigger = false;
  EXPECT_EQ(Frame(world, log), (Lines{"wall TriggerExit ball", "wall CollisionEnter ball"}));
}

// Callbacks that tear the scene down under the delivery; run under ASan too.
TEST(TriggerTest, DestroyingInsideACallbackIsSafe) {
  // The tool overlaps both zones, so an undisturbed step writes four lines: two for zone1, then
  // two for zone2. The two zones are static triggers and do not report each other. What is missing
  // from the four shows where a callback cut the delivery short.
  struct Fixture {
    World world;
    Lines log;
    Scene& toolScene = world.CreateScene("tools");
    GameObject* zone1 = nullptr;
    GameObject* zone2 = nullptr;
    GameObject* tool = nullptr;
    Reaction* reaction = nullptr;
    Fixture() {
      zone1 = &MakeObject(world, "zone1", {0, 0, 0});
      AddBox(*zone1, {1, 1, 1}, true);
      zone1->AddComponent<Recorder>(&log);
      // Added after the recorder, so zone1's own line is already written when the reaction runs.
      reaction = &zone1->AddComponent<Reaction>();
      zone2 = &MakeObject(world, "zone2", {0.2f, 0, 0});
      AddBox(*zone2, {1, 1, 1}, true);
      zone2->AddComponent<Recorder>(&log);
      Scene& main = world.ActiveScene();
      // New objects go to the active scene. Switching it for this one object puts the tool in a
      // scene of its own, which can be unloaded without touching the zones.
      world.SetActiveScene(toolScene);
      tool = &MakeObject(world, "tool", {0.1f, 0, 0});
      world.SetActiveScene(main);
      AddSphere(*tool, 0.25f);
      AddKinematic(*tool);
      tool->AddComponent<Recorder>(&log);
    }
  };

  {
    SCOPED_TRACE("the other object is freed at once");
    Fixture f;
    // Unloading frees the tool in the middle of its first event: its own side of that event and
    // the whole zone2 pair must be dropped.
    f.reaction->onTriggerEnter = [&](Collider&) { f.world.UnloadScene(f.toolScene); };
    EXPECT_EQ(Frame(f.world, f.log), Lines{"zone1 TriggerEnter tool"});
    EXPECT_EQ(Frame(f.world, f.log), Lines{});
  }
  {
    SCOPED_TRACE("the receiving object itself is freed at once");
    Fixture f;
    // The active scene holds both zones, so the reaction's own component goes during the call and
    // nothing may follow it in this lambda. The tool lives on but hears nothing of the zone that
    // is gone.
    f.reaction->onTriggerEnter = [&](Collider&) { f.world.UnloadScene(f.world.ActiveScene()); };
    EXPECT_EQ(Frame(f.world, f.log), Lines{"zone1 TriggerEnter tool"});
    EXPECT_EQ(Frame(f.world, f.log), Lines{});
  }
  {
    SCOPED_TRACE("the other object is destroyed at the end of the frame");
    Fixture f;
    // Destroy waits for the end of the frame, so all four lines still arrive; after that the pairs
    // vanish without an exit.
    f.reaction->onTriggerEnter = [&](Collider& other) { f.world.Destroy(&other.gameObject()); };
    EXPECT_EQ(Frame(f.world, f.log), (Lines{"zone1 TriggerEnter tool", "tool TriggerEnter zone1",
                                            "zone2 TriggerEnter tool", "tool TriggerEnter zone2"}));
    EXPECT_EQ(Frame(f.world, f.log), Lines{}) << "no exit for a destroyed collider";
  }
  {
    SCOPED_TRACE("the callback disables the other collider");
    Fixture f;
    f.reaction->onTriggerEnter = [&](Collider& other) { other.SetEnabled(false); };
    EXPECT_EQ(Frame(f.world, f.log), (Lines{"zone1 TriggerEnter tool", "tool TriggerEnter zone1"}))
        << "the started event finishes; the tool hears nothing more this step";
    EXPECT_EQ(Frame(f.world, f.log), Lines{});
  }
  {
    SCOPED_TRACE("the callback adds components to its own object");
    Fixture f;
    bool added = false;
    // Stay comes on each step, so the flag keeps the additions to a single round.
    f.reaction->onTriggerStay = [&](Collider&) {
      if (added) return;
      added = true;
      // Many additions make the object's set of components grow while an event is being handed out
      // to it.
      for (int i = 0; i < 20; ++i) f.zone1->AddComponent<Reaction>();
      f.zone1->AddComponent<Recorder>(&f.log);
    };
    EXPECT_EQ(Frame(f.world, f.log).size(), 4u);
    EXPECT_EQ(Frame(f.world, f.log).size(), 4u) << "a component added during delivery waits for the next event";
    // Four stays as before plus one from the second recorder on zone1, which was added too late
    // for the step before.
    EXPECT_EQ(Frame(f.world, f.log).size(), 5u);
  }
  {
    SCOPED_TRACE("a solid contact's other side is freed at once");
    World world;
    Lines log;
    Scene& balls = world.CreateScene("balls");
    GameObject& ground = MakeObject(world, "ground", {0, 0, 0});
    AddBox(ground, {10, 1, 10});
    // Here the reaction comes before the recorder, the reverse of the fixture above. The ball is
    // gone when the recorder's turn comes, so even the surviving ground logs nothing.
    auto& reaction = ground.AddComponent<Reaction>();
    ground.AddComponent<Recorder>(&log);
    Scene& main = world.ActiveScene();
    world.SetActiveScene(balls);
    GameObject& ball = MakeObject(world, "ball", {0, 0.9f, 0});
    world.SetActiveScene(main);
    AddSphere(ball, 0.5f);
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<Recorder>(&log);
    bool otherGone = false;
    reaction.onCollisionEnter = [&](const Collision& c) {
      world.UnloadScene(balls);
      // Read after the unload, while the callback still holds the record; the result is kept
      // outside because the record is only lent to the callback.
      otherGone = !c.collider && !c.gameObject && !c.rigidbody;
    };
    EXPECT_EQ(Frame(world, log), Lines{});  // the reaction runs before the recorder
    EXPECT_TRUE(otherGone) << "the record's handles read as none";
    EXPECT_EQ(Frame(world, log), Lines{});
  }
}

// The sweep must find exactly the pairs a test of every pair finds.
TEST(TriggerTest, SweepFindsTheSamePairsAsTestingEveryPair) {
  World world;
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> pos(-6, 6), angle(0, 360), size(0.2f, 1.2f);
  std::vector<Collider*> colliders;
  for (int i = 0; i < 200; ++i) {
    // Shrinking y and z to 0.3 of the range packs the objects into a long row along x, which gives
    // plenty of real overlaps among many that are near in one axis only.
    GameObject& go = MakeObject(world, "c", {pos(rng), pos(rng) * 0.3f, pos(rng) * 0.3f});
    go.transform().SetEulerAngles({angle(rng), angle(rng), angle(rng)});
    // A trigger with its own kinematic body reports against all the others, so the pairing rules
    // filter nothing and the count depends on geometry alone.
    AddKinematic(go);
    Collider* c = nullptr;
    switch (i % 3) {
      case 0:
        c = &AddBox(go, {size(rng), size(rng), size(rng)}, true);
        break;
      case 1:
        c = &AddSphere(go, size(rng) * 0.5f, true);
        break;
      default: {
        auto& capsule = go.AddComponent<CapsuleCollider>();
        capsule.radius = size(rng) * 0.4f;
        capsule.height = size(rng) * 2;
        // Capsules come at i = 2, 5, 8 and so on, for which this gives 0, 1, 2 in turn: all three
        // axes are used.
        capsule.direction = (i / 3) % 3;
        capsule.isTrigger = true;
        c = &capsule;
      }
    }
    colliders.push_back(c);
  }
  // The plain reference count: 200 shapes make 19900 pairs, and each overlap adds one because the
  // bool converts to 1.
  auto everyPair = [&] {
    std::vector<WorldShape> shapes;
    for (Collider* c : colliders) shapes.push_back(c->ComputeWorldShape());
    std::size_t n = 0;
    for (std::size_t i = 0; i < shapes.size(); ++i)
      for (std::size_t j = i + 1; j < shapes.size(); ++j) n += OverlapShapes(shapes[i], shapes[j]);
    return n;
  };
  auto& physics = world.Get<PhysicsSystem>();
  for (int round = 0; round < 3; ++round) {
    world.Step(kDt);
    // Counted after the step from the current poses; nothing in this scene moves during a step, so
    // both counts see the same shapes.
    const std::size_t expected = everyPair();
    // Keeps the comparison from passing on a scene with hardly any overlaps.
    EXPECT_GT(expected, 20u);
    EXPECT_EQ(physics.activePairCount(), expected) << "round " << round;
    // Shifts of up to 0.6 along x reorder neighbours and make and break pairs, so the later rounds
    // test a sweep that already has earlier pairs behind it.
    for (Collider* c : colliders) c->transform().Translate({pos(rng) * 0.1f, 0, 0}, true);
  }
}

}  // namespace
