#pragma once
// The physics of one world (world.Get<PhysicsSystem>()): once per fixed step,
// after FixedUpdate, it moves the rigid bodies, finds the overlapping collider
// pairs, pushes solid contacts apart and sends the callbacks; it also answers
// ray casts and overlap queries.
//
// Which pairs report:
// - Layers the collision matrix ignores never meet; colliders of one body neither.
// - A trigger pair (either collider a trigger) needs a Rigidbody, kinematic or
//   not, attached on at least one side; two static colliders never report.
// - A solid pair needs a non-kinematic Rigidbody on at least one side. Its
//   non-kinematic bodies are pushed apart along the axis of least penetration
//   and lose the velocity that closes the contact.
// Each reporting pair gets Enter on the first step it overlaps, Stay on each
// further step, Exit on the first step it no longer does (or no longer
// qualifies: layer matrix, body removed, trigger flag changed).
//
// Who hears it: every component, enabled or not, of the collider's object
// and, when the collider's body sits on another object (a parent), of the
// body's object too; both sides of the pair. In a step all exits come first,
// then enters and stays, pair by pair in the order the colliders were enabled.
//
// Disabling a collider, deactivating its object or destroying it sends no
// exit: its pairs are forgotten, and enabled again while still overlapping it
// enters again on the next step. A collider disabled inside a callback hears
// nothing more in that step.
//
// Broad phase: colliders without a body are static; they sit in a bounding
// volume tree built when the set of colliders or bodies changes and refitted
// when one of them moves. Colliders with a body are swept against each other on
// the axis of their largest spread and queried against the tree, so no layout
// (a column, a grid) makes the step quadratic. Ray casts and overlap queries use
// the same structure. Colliders tell the system when their transform or shape
// changed; steps and queries refresh those only, so a step costs what moved and
// a query what it crosses.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ray.h"
#include "platform/engine/WorldSystem.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Shapes.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Rigidbody;
class World;

class PhysicsSystem final : public WorldSystem {
 public:
  explicit PhysicsSystem(World& world);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  void PhysicsPhase() override;
  // One step of dt seconds: bodies, pairs, contacts, callbacks.
  void Simulate(float dt);

  Vector3 gravity() const { return _gravity; }
  void SetGravity(Vector3 gravity) { _gravity = gravity; }
  // Whether queries with UseGlobal see triggers; true at first.
  bool queriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

  // Layers 0..31; others are logged and ignored.
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;

  // Nearest hit; ties go to the collider enabled first.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // One hit per collider, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     int layerMask = kDefaultRaycastLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = kAllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

  // Colliders taking part now, and pairs that reported in the last step.
  std::size_t colliderCount() const;
  std::size_t activePairCount() const { return _pairs.size(); }

  // Called by colliders and bodies as they are enabled and disabled.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  // Called by a collider whose transform or shape changed.
  void NoteChanged(Collider& collider);

 private:
  // A collider as this step sees it; raw pointers live only until callbacks run.
  struct Entry {
    Collider* collider;
    Rigidbody* body;
    const WorldShape* shape;  // the collider's cache
    std::uint64_t registration;
    // Layer, trigger flag and kinematic flag are read where a pair is considered: they are fields.
  };
  // An entry's AABB, kept apart so the sweep reads compact data.
  struct Proxy {
    Vector3 min, max;
    std::uint32_t index;
  };
  // A node of a tree: a leaf holds the tree's items[first, first + count).
  struct Node {
    Vector3 min, max;
    std::uint32_t left = 0, right = 0;  // children, when count is 0
    std::uint32_t first = 0, count = 0;
    std::uint32_t parent = 0;  // the root's is itself
  };
  // A bounding volume tree of entries' boxes, split at the median.
  struct Tree {
    std::vector<Node> nodes;
    std::vector<Proxy> items;
    std::vector<std::uint32_t> itemLeaf;  // the leaf holding each item
    std::size_t refits = 0;               // since it was built
    void Build();
    // An item's box changed: so do the boxes above it.
    void Refit(std::uint32_t item, Vector3 min, Vector3 max);
    // The entries whose box overlaps [min, max].
    template <typename F>
    void Query(Vector3 min, Vector3 max, F&& visit) const;
    // The entries whose box the ray crosses within `reach`, which visit may shorten; the reach left.
    template <typename F>
    float QueryRay(const Ray& ray, Vector3 inverse, float reach, F&& visit) const;

   private:
    std::uint32_t BuildNode(std::uint32_t first, std::uint32_t count);
  };
  // An overlapping pair; a is the collider enabled first. Keyed by the
  // colliders' registrations (unique per enable), so a collider that was
  // disabled and enabled again meets its partners anew.
  struct Pair {
    std::uint64_t regA, regB;
    bool trigger;
    bool fresh;  // entered this step
    Weak<Collider> a, b;
    Weak<Rigidbody> bodyA, bodyB;
    ShapeContact contact;  // normal from a to b
    Vector3 velocityA, velocityB;
  };
  enum class EventKind : std::uint8_t { Enter, Stay, Exit };
  struct Event {
    EventKind kind;
    bool previous;  // indexes _previous rather than _pairs
    std::uint32_t index;
  };

  static bool KeyLess(const Pair& x, const Pair& y);
  bool HitsTriggers(QueryTriggerInteraction q) const;
  bool Accepts(const Collider& c, int layerMask, QueryTriggerInteraction q) const;
  RaycastHit MakeHit(Collider& c, const Ray& ray, float distance, Vector3 normal) const;
  bool StillTakingPart(const Pair& p) const;
  Rigidbody* BodyOf(const Collider& c) const;

  void Compact();
  void IntegrateBodies(float dt);
  // Brings entries, shapes and the static tree up to date (steps and queries).
  void BuildEntries() const;
  // Refreshes the changed colliders; false when the entries must be made anew.
  bool RefreshChanged() const;
  void BuildStaticTree() const;
  void BuildMoverTree() const;
  // Entries whose AABB overlaps [min, max], statics first.
  template <typename F>
  void QueryBoxes(Vector3 min, Vector3 max, F&& visit) const;
  // Entries whose AABB the ray crosses within `reach` (which visit may shorten), statics first.
  template <typename F>
  void QueryRay(const Ray& ray, float reach, F&& visit) const;
  void FindPairs();
  void ConsiderPair(const Entry& x, const Entry& y);
  void MakeEvents();
  void ResolveContacts();
  void Deliver(const Event& e);
  void DeliverSide(const Pair& p, bool sideA, EventKind kind);

  World& _world;
  Vector3 _gravity{0, -9.81f, 0};
  bool _queriesHitTriggers = true;
  std::array<std::uint32_t, 32> _ignoreLayers{};  // bit b of row a: a and b never meet
  std::vector<Weak<Collider>> _colliders;         // enable order; empty slots until compaction
  std::vector<Weak<Rigidbody>> _bodies;
  bool _compactNeeded = false;
  std::uint64_t _nextRegistration = 0;
  bool _simulating = false;
  std::uint64_t _bodyEpoch = 1;  // bumped when a body comes or goes: colliders look for theirs again
  std::uint64_t _setEpoch = 0;   // bumped when a collider comes or goes

  // Working sets, kept to reuse their storage. Queries refresh them too, hence mutable.
  mutable std::vector<Entry> _entries;
  mutable std::vector<std::uint32_t> _movers;  // entries with a body
  mutable std::vector<Collider*> _withBody;
  mutable std::size_t _staticCount = 0;  // entries [0, _staticCount) have no body
  mutable std::uint64_t _entriesEpoch = 0;
  mutable std::vector<Proxy> _proxies;
  mutable std::vector<std::pair<const GameObject*, Rigidbody*>> _bodyIndex;
  mutable std::uint64_t _bodyIndexEpoch = 0;
  mutable Tree _statics;
  mutable Tree _moverTree;  // for queries; steps sweep the movers
  mutable bool _moverTreeStale = true;
  mutable std::vector<Collider*> _changed;  // colliders to refresh, each once
  std::vector<Pair> _pairs;                 // this step's, sorted by key
  std::vector<Pair> _previous;              // the step before's
  std::vector<Event> _events;
};

}  // namespace engine
