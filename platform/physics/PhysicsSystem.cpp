/*
 * Runs the fixed physics step and answers ray and overlap queries. A step moves the bodies, brings
 * the collider entries up to date, finds overlapping pairs, compares them with the last step's
 * pairs to make events, pushes solid contacts apart and only then calls the components. Steps and
 * queries share the entries, which BuildEntries refreshes from the list of changed colliders or
 * makes anew when a collider or body came or went. Colliders without a body live in a tree that is
 * refitted in place; those with a body are swept in the step and get a second tree only when a
 * query asks.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

// Contacts are left this deep, so a body at rest keeps touching (and staying).
constexpr float kContactSlop = 0.001f;

// An out-of-range layer counts as layer 0, which keeps the index and the shift into the layer
// matrix within 32.
int ValidLayer(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }

// Relies on the y and z flags being the two bits just above the x flag.
void Freeze(Vector3& v, int constraints, int firstFlag) {
  for (int i = 0; i < 3; ++i)
    if (constraints & (firstFlag << i)) v[i] = 0;
}

// Calls `call` on each component the object had when delivery began, for as
// long as the object and the other collider live and the object stays active:
// any callback may destroy or deactivate either.
template <typename F>
void ForEachComponent(const Weak<GameObject>& target, const Weak<Collider>& other, F&& call) {
  GameObject* g = target.Get();
  if (!g) return;
  // The count is taken once, so a component added by a callback is not called in the same
  // delivery. The list itself is fetched again each round because a callback may change it.
  const std::size_t count = g->Components().size();
  for (std::size_t i = 0; i < count; ++i) {
    g = target.Get();
    if (!g || !g->activeInHierarchy() || !other) return;
    const auto& components = g->Components();
    if (i >= components.size()) return;
    Component* c = components[i].get();
    if (c->IsAlive()) call(*c);
  }
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : _world(world) {}

// Components may outlive the system, so their back pointers and registrations are cleared; a later
// disable then finds no system to call.
PhysicsSystem::~PhysicsSystem() {
  for (auto& w : _colliders)
    if (Collider* c = w.Get()) {
      c->Unwatch();
      c->_system = nullptr;
      c->_registration = 0;
      c->_moved = false;
    }
  for (auto& w : _bodies)
    if (Rigidbody* b = w.Get()) {
      b->_system = nullptr;
      b->_registration = 0;
    }
}

// --- registration ---

void PhysicsSystem::Register(Collider& c) {
  if (c._registration != 0) return;
  c._system = this;
  // Colliders and bodies draw from one rising counter. The number names one enabled period, not
  // the object: disabling and enabling again gives a new one, which is how old pairs are told from
  // current ones.
  c._registration = ++_nextRegistration;
  c._slot = _colliders.size();
  _colliders.emplace_back(&c);
  c.Watch();
  ++_setEpoch;
}

void PhysicsSystem::Unregister(Collider& c) {
  if (c._registration == 0) return;
  // The slot is emptied, not erased, so the slots stored in the other colliders stay right until
  // Compact closes the gap.
  if (c._slot < _colliders.size() && _colliders[c._slot].Get() == &c) _colliders[c._slot].Reset();
  c.Unwatch();
  if (c._moved) {
    // The changed list holds raw pointers, so a collider that leaves must be taken out or the next
    // refresh would follow a dangling one.
    std::erase(_changed, &c);
    c._moved = false;
  }
  c._registration = 0;
  c._system = nullptr;
  _compactNeeded = true;
  ++_setEpoch;
}

void PhysicsSystem::NoteChanged(Collider& c) {
  // The flag keeps a collider in the list once, however many times it moves before the next
  // refresh.
  if (c._registration == 0 || c._moved) return;
  c._moved = true;
  _changed.push_back(&c);
}

void PhysicsSystem::Register(Rigidbody& b) {
  if (b._registration != 0) return;
  b._system = this;
  b._registration = ++_nextRegistration;
  b._slot = _bodies.size();
  _bodies.emplace_back(&b);
  ++_bodyEpoch;
}

void PhysicsSystem::Unregister(Rigidbody& b) {
  if (b._registration == 0) return;
  if (b._slot < _bodies.size() && _bodies[b._slot].Get() == &b) _bodies[b._slot].Reset();
  b._registration = 0;
  b._system = nullptr;
  _compactNeeded = true;
  ++_bodyEpoch;
}

// Slides the live handles down in order and updates their slots: [A, empty, C] becomes [A, C] and
// C's slot goes from 2 to 1. Keeping the order keeps the lists in enabling order.
void PhysicsSystem::Compact() {
  if (!_compactNeeded) return;
  _compactNeeded = false;
  std::size_t w = 0;
  for (std::size_t r = 0; r < _colliders.size(); ++r)
    if (Collider* c = _colliders[r].Get()) {
      c->_slot = w;
      if (w != r) _colliders[w] = std::move(_colliders[r]);
      ++w;
    }
  _colliders.resize(w);
  w = 0;
  for (std::size_t r = 0; r < _bodies.size(); ++r)
    if (Rigidbody* b = _bodies[r].Get()) {
      b->_slot = w;
      if (w != r) _bodies[w] = std::move(_bodies[r]);
      ++w;
    }
  _bodies.resize(w);
}

std::size_t PhysicsSystem::colliderCount() const {
  return static_cast<std::size_t>(std::count_if(_colliders.begin(), _colliders.end(), [](auto& w) { return bool(w); }));
}

// --- layers ---

void PhysicsSystem::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Debug::LogErrorFormat("IgnoreLayerCollision: layers must be between 0 and 31 (got {} and {}); ignored.", layer1,
                          layer2);
    return;
  }
  // Both rows are written so the matrix stays symmetric: for layers 3 and 5, row 3 gets bit 5 and
  // row 5 gets bit 3. ConsiderPair can then read just one of them.
  const auto bit1 = 1u << layer1, bit2 = 1u << layer2;
  if (ignore) {
    _ignoreLayers[static_cast<std::size_t>(layer1)] |= bit2;
    _ignoreLayers[static_cast<std::size_t>(layer2)] |= bit1;
  } else {
    _ignoreLayers[static_cast<std::size_t>(layer1)] &= ~bit2;
    _ignoreLayers[static_cast<std::size_t>(layer2)] &= ~bit1;
  }
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layer1, int layer2) const {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return (_ignoreLayers[static_cast<std::size_t>(layer1)] >> layer2) & 1u;
}

// --- the step ---

void PhysicsSystem::PhysicsPhase() { Simulate(_world.Time().fixedDeltaTime); }

void PhysicsSystem::Simulate(float dt) {
  // A nested step would swap the pair lists and clear the events that the outer step is still
  // delivering.
  if (_simulating) {
    Debug::LogError("A physics step was asked for inside a physics callback; ignored.");
    return;
  }
  _simulating = true;
  Compact();
  IntegrateBodies(dt);
  BuildEntries();
  FindPairs();
  MakeEvents();
  ResolveContacts();
  // Delivery comes last, so callbacks see positions and velocities after the contacts were
  // resolved. Deliver checks each pair again, since an earlier callback may have disabled or
  // destroyed one of its colliders.
  for (std::size_t i = 0; i < _events.size(); ++i) Deliver(_events[i]);
  _simulating = false;
}

void PhysicsSystem::IntegrateBodies(float dt) {
  for (auto& weak : _bodies) {
    Rigidbody* b = weak.Get();
    if (!b) continue;
    Transform& t = b->transform();
    if (b->_moveRotation) {
      t.SetRotation(*b->_moveRotation);
      b->_moveRotation.reset();
    }
    // A position set by MovePosition is taken as it is; the velocity is still updated below but
    // does not move the body a second time in this step.
    bool placed = false;
    if (b->_movePosition) {
      t.SetPosition(*b->_movePosition);
      b->_movePosition.reset();
      placed = true;
    }
    if (b->isKinematic) {
      // Kinematic bodies move by MovePosition or their transform; contacts see that motion.
      const Vector3 p = t.position();
      // A kinematic body moved by 0.1 in a step of 0.02 counts as moving at 5 units per second. On
      // its first step there is no last position to compare with, so the velocity is zero.
      b->_stepVelocity = b->_hasLastPosition && dt > 0 ? (p - b->_lastPosition) / dt : Vector3(0);
      b->_lastPosition = p;
      b->_hasLastPosition = true;
      // Forces given to a kinematic body are dropped, so they do not pile up and act all at once
      // if it becomes dynamic.
      b->_force = Vector3(0);
      b->_velocityChange = Vector3(0);
      continue;
    }
    Vector3 v = b->velocity + b->_velocityChange;
    // Forces and gravity are scaled by the step, while the velocity change above goes in whole. A
    // force of 10 on mass 2 adds 0.1 in a step of 0.02. The position below uses this new velocity.
    v += (b->_force / b->SafeMass() + (b->useGravity ? _gravity : Vector3(0))) * dt;
    b->_force = Vector3(0);
    b->_velocityChange = Vector3(0);
    // Dividing, rather than subtracting a share, means that even a large drag slows the body
    // without turning it round.
    if (b->drag > 0) v *= 1.0f / (1.0f + b->drag * dt);
    // Freezing comes after force, gravity and drag, so none of them can put motion back on a
    // locked axis.
    Freeze(v, b->constraints, kFreezePositionX);
    b->velocity = v;

    Vector3 w = b->angularVelocity;
    if (b->angularDrag > 0) w *= 1.0f / (1.0f + b->angularDrag * dt);
    const float maxW = std::max(b->maxAngularVelocity, 0.0f);
    if (glm::dot(w, w) > maxW * maxW) w = Normalized(w) * maxW;
    Freeze(w, b->constraints, kFreezeRotationX);
    b->angularVelocity = w;

    if (!placed) t.SetPosition(t.position() + v * dt);
    const float speed = glm::length(w);
    // The tiny threshold also guards the division by speed. Multiplying on the left turns about a
    // world axis; a speed of 2 over 0.02 gives 0.04 radians, about 2.3 degrees.
    if (speed * dt > 1e-9f) t.SetRotation(AngleAxis(glm::degrees(speed * dt), w / speed) * t.rotation());
    b->_stepVelocity = v;
    b->_lastPosition = t.position();
    b->_hasLastPosition = true;
  }
}

// Walks up the parents like attachedRigidbody, but finds each object by binary search in the
// sorted index instead of asking it for its components. The index must therefore be current before
// this is called.
Rigidbody* PhysicsSystem::BodyOf(const Collider& c) const {
  if (_bodyIndex.empty()) return nullptr;
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    const GameObject* g = &t->gameObject();
    auto it = std::lower_bound(_bodyIndex.begin(), _bodyIndex.end(), g, [](const auto& entry, const GameObject* key) {
      return std::less<const GameObject*>()(entry.first, key);
    });
    if (it != _bodyIndex.end() && it->first == g) return it->second;
  }
  return nullptr;
}

void PhysicsSystem::BuildEntries() const {
  if (_bodyIndexEpoch != _bodyEpoch) {
    _bodyIndexEpoch = _bodyEpoch;
    _bodyIndex.clear();
    for (auto& weak : _bodies)
      if (Rigidbody* b = weak.Get()) _bodyIndex.emplace_back(&b->gameObject(), b);
    // The earliest enabled body on an object wins.
    std::sort(_bodyIndex.begin(), _bodyIndex.end(), [](const auto& x, const auto& y) {
      if (x.first != y.first) return std::less<const GameObject*>()(x.first, y.first);
      return x.second->_registration < y.second->_registration;
    });
    // The sort put the lowest registration first within each object, and unique keeps the first of
    // each run.
    _bodyIndex.erase(std::unique(_bodyIndex.begin(), _bodyIndex.end(),
                                 [](const auto& x, const auto& y) { return x.first == y.first; }),
                     _bodyIndex.end());
  }

  // The entries stay from call to call while no collider or body came or went:
  // then only the colliders that changed are refreshed.
  if (_entriesEpoch == _setEpoch + _bodyEpoch && RefreshChanged()) return;
  // Registering and unregistering only ever raise the two epochs, so their sum is unchanged
  // exactly when neither moved.
  _entriesEpoch = _setEpoch + _bodyEpoch;
  // The full rebuild covers these colliders too. Their flags must still be lowered, or NoteChanged
  // would ignore them from now on.
  for (Collider* c : _changed) c->_moved = false;
  _changed.clear();
  // Statics first, in enabling order, then the colliders with a body.
  _entries.clear();
  _movers.clear();
  _withBody.clear();
  for (auto& weak : _colliders) {
    Collider* c = weak.Get();
    if (!c) continue;
    c->_body = BodyOf(*c);
    c->RefreshShape();
    if (c->_body) {
      _withBody.push_back(c);
    } else {
      c->_entry = static_cast<std::uint32_t>(_entries.size());
      // The entry points at the collider's own cached shape, so a later RefreshShape shows through
      // without touching the entry.
      _entries.push_back(Entry{c, nullptr, &c->_shape, c->_registration});
    }
  }
  // Entries below this index are static and the rest have a body; BuildStaticTree depends on that
  // split.
  _staticCount = _entries.size();
  for (Collider* c : _withBody) {
    c->_entry = static_cast<std::uint32_t>(_entries.size());
    _movers.push_back(c->_entry);
    _entries.push_back(Entry{c, c->_body, &c->_shape, c->_registration});
  }
  BuildStaticTree();
  // The step sweeps the movers and never needs their tree, so it is only marked here and built by
  // the first query.
  _moverTreeStale = true;
}

bool PhysicsSystem::RefreshChanged() const {
  // A changed collider may have been reparented: its body is looked up again,
  // and one that changed sides (static or not) needs the entries made anew.
  bool sidesKept = true;
  for (Collider* c : _changed) {
    c->_moved = false;
    // Once a full rebuild is certain the refreshing stops, but the loop runs on so that every flag
    // is lowered before the list is cleared.
    if (!sidesKept) continue;
    Entry& e = _entries[c->_entry];
    Rigidbody* body = BodyOf(*c);
    if ((body != nullptr) != (e.body != nullptr)) {
      sidesKept = false;
      continue;
    }
    c->_body = body;
    e.body = body;
    c->RefreshShape();
    // Movers mostly move together, so their tree is built again when next asked for.
    if (body)
      _moverTreeStale = true;
    else
      _statics.Refit(c->_item, c->_shape.boundsMin, c->_shape.boundsMax);
  }
  _changed.clear();
  // Refitting loosens the tree; past as many refits as items, it is built again.
  if (sidesKept && _statics.refits > _statics.items.size()) BuildStaticTree();
  return sidesKept;
}

void PhysicsSystem::BuildStaticTree() const {
  _statics.items.clear();
  for (std::size_t i = 0; i < _staticCount; ++i)
    _statics.items.push_back(
        Proxy{_entries[i].shape->boundsMin, _entries[i].shape->boundsMax, static_cast<std::uint32_t>(i)});
  _statics.Build();
  // Build reorders the items, so each collider is told where its own item ended up; Refit is
  // called with that position.
  for (std::uint32_t i = 0; i < _statics.items.size(); ++i) _entries[_statics.items[i].index].collider->_item = i;
}

void PhysicsSystem::BuildMoverTree() const {
  _moverTreeStale = false;
  _moverTree.items.clear();
  for (std::uint32_t m : _movers)
    _moverTree.items.push_back(Proxy{_entries[m].shape->boundsMin, _entries[m].shape->boundsMax, m});
  _moverTree.Build();
}

void PhysicsSystem::Tree::Build() {
  nodes.clear();
  refits = 0;
  if (items.empty()) return;
  // A binary tree whose leaves each hold at least one item has fewer than twice as many nodes as
  // items.
  nodes.reserve(2 * items.size());
  BuildNode(0, static_cast<std::uint32_t>(items.size()));
  itemLeaf.resize(items.size());
  for (std::uint32_t at = 0; at < nodes.size(); ++at) {
    const Node& n = nodes[at];
    // A count of zero marks an inner node. Parents and item leaves are filled in here, after the
    // items have stopped moving, so that Refit can climb from an item to the root.
    if (n.count == 0) {
      nodes[n.left].parent = at;
      nodes[n.right].parent = at;
      continue;
    }
    for (std::uint32_t i = n.first; i < n.first + n.count; ++i) itemLeaf[i] = at;
  }
}

// Builds the subtree over a run of items and returns its node index. Each split rearranges only
// its own run, so a leaf can name its items by first and count.
std::uint32_t PhysicsSystem::Tree::BuildNode(std::uint32_t first, std::uint32_t count) {
  const auto at = static_cast<std::uint32_t>(nodes.size());
  nodes.emplace_back();
  Vector3 lo(kInfinity), hi(-kInfinity), clo(kInfinity), chi(-kInfinity);
  for (std::uint32_t i = first; i < first + count; ++i) {
    const Proxy& p = items[i];
    lo = glm::min(lo, p.min);
    hi = glm::max(hi, p.max);
    const Vector3 c = (p.min + p.max) * 0.5f;
    clo = glm::min(clo, c);
    chi = glm::max(chi, c);
  }
  nodes[at].min = lo;
  nodes[at].max = hi;
  constexpr std::uint32_t kLeaf = 4;
  const Vector3 spread = chi - clo;
  // Items whose centres all coincide cannot be separated by a split, so they share one leaf
  // whatever their number. Otherwise 10 items split into 5 and 5, then each 5 into 2 and 3, which
  // are leaves.
  if (count <= kLeaf || (spread.x <= 0 && spread.y <= 0 && spread.z <= 0)) {
    nodes[at].first = first;
    nodes[at].count = count;
    return at;
  }
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  const std::uint32_t half = count / 2;
  // Only the median has to be in place, so a full sort is not needed. The sums are twice the
  // centres, which orders them just the same, and the index settles ties so that equal input gives
  // an equal tree.
  std::nth_element(items.begin() + first, items.begin() + first + half, items.begin() + first + count,
                   [axis](const Proxy& x, const Proxy& y) {
                     const float cx = x.min[axis] + x.max[axis], cy = y.min[axis] + y.max[axis];
                     return cx != cy ? cx < cy : x.index < y.index;
                   });
  const std::uint32_t left = BuildNode(first, half);
  const std::uint32_t right = BuildNode(first + half, count - half);
  nodes[at].left = left;
  nodes[at].right = right;
  return at;
}

// Changes one item's box in place and recomputes the boxes from its leaf up to the root. The
// splits stay as they were, so an item that travels far stretches the nodes above it.
void PhysicsSystem::Tree::Refit(std::uint32_t item, Vector3 min, Vector3 max) {
  Proxy& p = items[item];
  if (p.min == min && p.max == max) return;
  p.min = min;
  p.max = max;
  ++refits;
  for (std::uint32_t at = itemLeaf[item];; at = nodes[at].parent) {
    Node& n = nodes[at];
    if (n.count > 0) {
      // The leaf's box is made again from all its items, not just widened, so it can shrink as
      // well.
      n.min = Vector3(kInfinity);
      n.max = Vector3(-kInfinity);
      for (std::uint32_t i = n.first; i < n.first + n.count; ++i) {
        n.min = glm::min(n.min, items[i].min);
        n.max = glm::max(n.max, items[i].max);
      }
    } else {
      n.min = glm::min(nodes[n.left].min, nodes[n.right].min);
      n.max = glm::max(nodes[n.left].max, nodes[n.right].max);
    }
    if (n.parent == at) return;
  }
}

namespace {
// Boxes that only touch count as overlapping, which leaves the decision to the exact shape test.
bool Overlaps(Vector3 amin, Vector3 amax, Vector3 bmin, Vector3 bmax) {
  return !(amax.x < bmin.x || bmax.x < amin.x || amax.y < bmin.y || bmax.y < amin.y || amax.z < bmin.z ||
           bmax.z < amin.z);
}

// Where the ray is inside the box, clipped to [0, reach]; false when never. The box
// is padded a little so rounding never loses a shape that the exact test would hit.
bool RayCrossesBox(const Ray& ray, Vector3 inverse, Vector3 min, Vector3 max, float reach) {
  const Vector3 pad = (glm::abs(min) + glm::abs(max)) * 1e-5f + Vector3(1e-5f);
  min -= pad;
  max += pad;
  // t0 is the latest entry and t1 the earliest exit over the axes so far; the ray misses once they
  // cross. Padding aside, a box from 2 to 3 along the ray is crossed with a reach of 5, but with a
  // reach of 1 the exit is cut to 1, before the entry at 2.
  float t0 = 0, t1 = reach;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces never crosses them, so it misses unless it starts
    // between them. QueryRay gives such an axis an inverse of 0, which must not be used below.
    if (ray.direction[i] == 0) {
      if (ray.origin[i] < min[i] || ray.origin[i] > max[i]) return false;
      continue;
    }
    float a = (min[i] - ray.origin[i]) * inverse[i];
    float b = (max[i] - ray.origin[i]) * inverse[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}
}  // namespace

// Walks the tree depth first and calls visit with the entry index of each item whose box overlaps
// the given one. A subtree is skipped as soon as its own box does not.
template <typename F>
void PhysicsSystem::Tree::Query(Vector3 min, Vector3 max, F&& visit) const {
  if (nodes.empty()) return;
  // Median splits keep the tree's depth near log2 of its size: 64 levels never fill.
  std::array<std::uint32_t, 64> stack;
  std::size_t top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& n = nodes[stack[--top]];
    if (!Overlaps(min, max, n.min, n.max)) continue;
    if (n.count == 0) {
      stack[top++] = n.right;
      stack[top++] = n.left;
      continue;
    }
    for (std::uint32_t i = n.first; i < n.first + n.count; ++i)
      if (Overlaps(min, max, items[i].min, items[i].max)) visit(items[i].index);
  }
}

// The visitor gets the current reach and returns the one to go on with. A nearest-hit search
// returns a shorter one, which prunes the boxes beyond it; a search for all hits returns it
// unchanged.
template <typename F>
float PhysicsSystem::Tree::QueryRay(const Ray& ray, Vector3 inverse, float reach, F&& visit) const {
  if (nodes.empty()) return reach;
  std::array<std::uint32_t, 64> stack;  // see Query
  std::size_t top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& n = nodes[stack[--top]];
    if (!RayCrossesBox(ray, inverse, n.min, n.max, reach)) continue;
    if (n.count == 0) {
      stack[top++] = n.right;
      stack[top++] = n.left;
      continue;
    }
    for (std::uint32_t i = n.first; i < n.first + n.count; ++i)
      if (RayCrossesBox(ray, inverse, items[i].min, items[i].max, reach)) reach = visit(items[i].index, reach);
  }
  return reach;
}

template <typename F>
void PhysicsSystem::QueryBoxes(Vector3 min, Vector3 max, F&& visit) const {
  if (_moverTreeStale) BuildMoverTree();
  _statics.Query(min, max, visit);
  _moverTree.Query(min, max, visit);
}

template <typename F>
void PhysicsSystem::QueryRay(const Ray& ray, float reach, F&& visit) const {
  if (_moverTreeStale) BuildMoverTree();
  const Vector3 inverse(ray.direction.x != 0 ? 1.0f / ray.direction.x : 0.0f,
                        ray.direction.y != 0 ? 1.0f / ray.direction.y : 0.0f,
                        ray.direction.z != 0 ? 1.0f / ray.direction.z : 0.0f);
  // The reach left over from the statics limits the movers: after a hit on a static at 3, movers
  // whose boxes start well beyond that are not visited.
  reach = _statics.QueryRay(ray, inverse, reach, visit);
  _moverTree.QueryRay(ray, inverse, reach, visit);
}

// The trigger flag is part of the key, so a pair that switches between trigger and solid ends as
// one kind and begins as the other.
bool PhysicsSystem::KeyLess(const Pair& x, const Pair& y) {
  if (x.regA != y.regA) return x.regA < y.regA;
  if (x.regB != y.regB) return x.regB < y.regB;
  return x.trigger < y.trigger;
}

void PhysicsSystem::FindPairs() {
  // Swapping keeps the last step's pairs for MakeEvents and reuses the storage of both lists.
  std::swap(_previous, _pairs);
  _pairs.clear();

  // Bodies against bodies: sort and sweep along the axis they spread most on.
  _proxies.clear();
  Vector3 lo(kInfinity), hi(-kInfinity);
  for (std::uint32_t m : _movers) {
    const WorldShape& shape = *_entries[m].shape;
    _proxies.push_back(Proxy{shape.boundsMin, shape.boundsMax, m});
    lo = glm::min(lo, shape.boundsMin);
    hi = glm::max(hi, shape.boundsMax);
  }
  const Vector3 spread = hi - lo;
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  std::sort(_proxies.begin(), _proxies.end(), [axis](const Proxy& x, const Proxy& y) {
    return x.min[axis] != y.min[axis] ? x.min[axis] < y.min[axis] : x.index < y.index;
  });
  const std::size_t n = _proxies.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Proxy& a = _proxies[i];
    // The proxies are sorted by their lower edge, so the first one that starts past a's upper edge
    // ends the search for a. With spans 0-2, 1-3 and 5-6, the first is compared with the second
    // and stops at the third.
    for (std::size_t j = i + 1; j < n && _proxies[j].min[axis] <= a.max[axis]; ++j) {
      const Proxy& b = _proxies[j];
      if (Overlaps(a.min, a.max, b.min, b.max)) ConsiderPair(_entries[a.index], _entries[b.index]);
    }
  }
  // Bodies against the static tree; two statics never report.
  for (std::uint32_t m : _movers) {
    const Entry& e = _entries[m];
    _statics.Query(e.shape->boundsMin, e.shape->boundsMax, [&](std::uint32_t s) { ConsiderPair(e, _entries[s]); });
  }
  // MakeEvents merges the two lists and needs both in this order. It also makes the callback order
  // depend on when colliders were enabled, not on the order of the sweep or the tree.
  std::sort(_pairs.begin(), _pairs.end(), KeyLess);
}

void PhysicsSystem::ConsiderPair(const Entry& x, const Entry& y) {
  // The collider enabled first is always side a, so a pair has the same key in every step,
  // whichever way round it was found.
  const Entry& a = x.registration < y.registration ? x : y;
  const Entry& b = x.registration < y.registration ? y : x;
  // Colliders that move with the same body never meet each other.
  if (a.body && a.body == b.body) return;
  const int layerA = ValidLayer(a.collider->gameObject().layer()),
            layerB = ValidLayer(b.collider->gameObject().layer());
  if ((_ignoreLayers[static_cast<std::size_t>(layerA)] >> layerB) & 1u) return;
  const bool trigger = a.collider->isTrigger || b.collider->isTrigger;
  const bool dynamicA = a.body && !a.body->isKinematic, dynamicB = b.body && !b.body->isKinematic;
  // A trigger pair needs a body on at least one side, and a kinematic one will do. A solid pair
  // needs a dynamic body, since otherwise nothing could be pushed.
  if (trigger ? (!a.body && !b.body) : (!dynamicA && !dynamicB)) return;
  ShapeContact contact;
  if (!OverlapShapes(*a.shape, *b.shape, trigger ? nullptr : &contact)) return;
  // The pair keeps weak handles and registrations, not entry indices, because a query made in a
  // callback may rebuild the entries. The velocities are copied now, before ResolveContacts
  // changes them, for the relative velocity that callbacks report.
  _pairs.push_back(Pair{a.registration, b.registration, trigger, false, Weak<Collider>(a.collider),
                        Weak<Collider>(b.collider), Weak<Rigidbody>(a.body), Weak<Rigidbody>(b.body), contact,
                        a.body ? a.body->_stepVelocity : Vector3(0), b.body ? b.body->_stepVelocity : Vector3(0)});
}

bool PhysicsSystem::StillTakingPart(const Pair& p) const {
  const Collider* a = p.a.Get();
  const Collider* b = p.b.Get();
  // Being alive is not enough: a collider disabled and enabled again has a new registration, so
  // the old pair no longer stands for it.
  return a && b && a->_registration == p.regA && b->_registration == p.regB;
}

// Merges the sorted lists of the last step and this one. If A-B and A-C overlapped before and A-C
// and A-D do now, A-B exits, A-C stays and A-D enters. Exits are queued first, then enters and
// stays together in key order.
void PhysicsSystem::MakeEvents() {
  _events.clear();
  std::size_t i = 0, j = 0;
  while (i < _previous.size() || j < _pairs.size()) {
    if (j == _pairs.size() || (i < _previous.size() && KeyLess(_previous[i], _pairs[j]))) {
      // Apart now; a collider that was disabled or destroyed meanwhile gets no exit.
      if (StillTakingPart(_previous[i])) _events.push_back(Event{EventKind::Exit, true, static_cast<std::uint32_t>(i)});
      ++i;
    } else if (i == _previous.size() || KeyLess(_pairs[j], _previous[i])) {
      _pairs[j++].fresh = true;
    } else {
      ++i;
      ++j;
    }
  }
  for (std::size_t k = 0; k < _pairs.size(); ++k)
    _events.push_back(
        Event{_pairs[k].fresh ? EventKind::Enter : EventKind::Stay, false, static_cast<std::uint32_t>(k)});
}

void PhysicsSystem::ResolveContacts() {
  for (Pair& p : _pairs) {
    if (p.trigger) continue;
    Rigidbody* ba = p.bodyA.Get();
    Rigidbody* bb = p.bodyB.Get();
    // An inverse mass of zero stands for something that cannot be moved: no body, or a kinematic
    // one.
    const float ia = ba && !ba->isKinematic ? 1.0f / ba->SafeMass() : 0.0f;
    const float ib = bb && !bb->isKinematic ? 1.0f / bb->SafeMass() : 0.0f;
    const float sum = ia + ib;
    if (sum <= 0) continue;
    const Vector3 n = p.contact.normal;
    const float push = std::max(p.contact.depth - kContactSlop, 0.0f);
    if (push > 0) {
      // The normal points from a to b, so a goes against it and b along it, each by its share of
      // the inverse mass. With masses 1 and 3 and a push of 0.04, a moves 0.03 and b moves 0.01.
      if (ia > 0) ba->transform().SetPosition(ba->transform().position() - n * (push * ia / sum));
      if (ib > 0) bb->transform().SetPosition(bb->transform().position() + n * (push * ib / sum));
    }
    // A dynamic body's velocity is read afresh because an earlier pair in this loop may have
    // changed it; the other sides use the velocity stored for the step.
    const Vector3 va = ia > 0 ? ba->velocity : p.velocityA;
    const Vector3 vb = ib > 0 ? bb->velocity : p.velocityB;
    const float closing = glm::dot(vb - va, n);
    if (closing < 0) {
      // Cancels the approach along the normal without any bounce, and leaves separating bodies
      // alone. Closing at 4 with masses 1 and 3 gives j = 3, so a changes by 3 and b by 1, which
      // together make up the 4.
      const float j = -closing / sum;
      if (ia > 0) ba->velocity -= n * (j * ia);
      if (ib > 0) bb->velocity += n * (j * ib);
    }
  }
}

void PhysicsSystem::Deliver(const Event& e) {
  const Pair& p = e.previous ? _previous[e.index] : _pairs[e.index];
  if (!StillTakingPart(p)) return;
  DeliverSide(p, true, e.kind);
  DeliverSide(p, false, e.kind);
}

void PhysicsSystem::DeliverSide(const Pair& p, bool sideA, EventKind kind) {
  const Weak<Collider>& self = sideA ? p.a : p.b;
  const Weak<Collider>& other = sideA ? p.b : p.a;
  const Collider* selfCollider = self.Get();
  const Collider* otherCollider = other.Get();
  if (!selfCollider || !otherCollider) return;

  // The collider's own object is told first, then the object of its body. When both are the same
  // object the second target stays empty, so nothing is called twice.
  Weak<GameObject> targets[2] = {Weak<GameObject>(&selfCollider->gameObject()), {}};
  if (Rigidbody* body = (sideA ? p.bodyA : p.bodyB).Get(); body && &body->gameObject() != &selfCollider->gameObject())
    targets[1] = Weak<GameObject>(&body->gameObject());

  if (p.trigger) {
    for (const auto& target : targets)
      ForEachComponent(target, other, [&](Component& c) {
        // ForEachComponent checks before each call that the other collider is still alive, so the
        // handle can be dereferenced here.
        Collider& o = *other.Get();
        switch (kind) {
          case EventKind::Enter:
            c.OnTriggerEnter(o);
            break;
          case EventKind::Stay:
            c.OnTriggerStay(o);
            break;
          case EventKind::Exit:
            c.OnTriggerExit(o);
            break;
        }
      });
    return;
  }

  Collision collision;
  Rigidbody* otherBody = (sideA ? p.bodyB : p.bodyA).Get();
  collision.collider = const_cast<Collider*>(otherCollider);
  collision.rigidbody = otherBody;
  collision.gameObject = &otherCollider->gameObject();
  collision.transform = otherBody ? &otherBody->transform() : &otherCollider->transform();
  collision.relativeVelocity = sideA ? p.velocityB - p.velocityA : p.velocityA - p.velocityB;
  // The stored normal runs from a to b, while a receiver expects it to point from the other
  // collider to itself, so it is flipped for side a. A depth of 0.02 is reported as a separation
  // of -0.02.
  if (kind != EventKind::Exit)
    collision.AddContact(ContactPoint{p.contact.point, sideA ? -p.contact.normal : p.contact.normal, -p.contact.depth});
  for (const auto& target : targets)
    ForEachComponent(target, other, [&](Component& c) {
      switch (kind) {
        case EventKind::Enter:
          c.OnCollisionEnter(collision);
          break;
        case EventKind::Stay:
          c.OnCollisionStay(collision);
          break;
        case EventKind::Exit:
          c.OnCollisionExit(collision);
          break;
      }
    });
}

// --- queries ---

bool PhysicsSystem::HitsTriggers(QueryTriggerInteraction q) const {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
}

// Applied on every query to the collider's present state, because layer and trigger flag can
// change without the entries being told.
bool PhysicsSystem::Accepts(const Collider& c, int layerMask, QueryTriggerInteraction q) const {
  return c.IsActiveAndEnabled() && LayerInMask(c.gameObject().layer(), layerMask) && (!c.isTrigger || HitsTriggers(q));
}

RaycastHit PhysicsSystem::MakeHit(Collider& c, const Ray& ray, float distance, Vector3 normal) const {
  RaycastHit hit;
  Rigidbody* body = c.attachedRigidbody();
  hit.collider = &c;
  hit.rigidbody = body;
  hit.transform = body ? &body->transform() : &c.transform();
  hit.point = ray.origin + Normalized(ray.direction) * distance;
  hit.normal = normal;
  hit.distance = distance;
  return hit;
}

bool PhysicsSystem::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                            QueryTriggerInteraction triggers) const {
  // Brings the shapes up to date first, so a query sees moves made since the last step, including
  // those made in callbacks.
  BuildEntries();
  const Entry* best = nullptr;
  float bestDistance = maxDistance;
  Vector3 bestNormal{0};
  QueryRay(ray, maxDistance, [&](std::uint32_t index, float reach) {
    const Entry& e = _entries[index];
    if (!Accepts(*e.collider, layerMask, triggers)) return reach;
    float d = 0;
    Vector3 n{0};
    // Ties go to the collider enabled first.
    if (RaycastShape(*e.shape, ray, bestDistance, d, n) &&
        (!best || d < bestDistance || (d == bestDistance && e.registration < best->registration))) {
      best = &e;
      bestDistance = d;
      bestNormal = n;
    }
    // Shortening the reach to the best hit skips farther boxes. A box at exactly that distance
    // still passes, so ties reach the test above.
    return best ? bestDistance : reach;
  });
  // On a miss the caller's hit record is left untouched.
  if (!best) return false;
  hit = MakeHit(*best->collider, ray, bestDistance, bestNormal);
  return true;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                  QueryTriggerInteraction triggers) const {
  BuildEntries();
  // The registration travels with each hit so that equal distances sort by enabling order.
  std::vector<std::pair<std::uint64_t, RaycastHit>> found;
  QueryRay(ray, maxDistance, [&](std::uint32_t index, float reach) {
    const Entry& e = _entries[index];
    float d = 0;
    Vector3 n{0};
    if (Accepts(*e.collider, layerMask, triggers) && RaycastShape(*e.shape, ray, maxDistance, d, n))
      found.emplace_back(e.registration, MakeHit(*e.collider, ray, d, n));
    return reach;
  });
  std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
    return x.second.distance != y.second.distance ? x.second.distance < y.second.distance : x.first < y.first;
  });
  std::vector<RaycastHit> hits;
  hits.reserve(found.size());
  for (auto& f : found) hits.push_back(f.second);
  return hits;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                    QueryTriggerInteraction triggers) const {
  BuildEntries();
  std::vector<std::pair<std::uint64_t, Collider*>> found;
  const WorldShape probe = WorldShape::Sphere(position, radius);
  auto consider = [&](std::uint32_t index) {
    const Entry& e = _entries[index];
    if (Accepts(*e.collider, layerMask, triggers) && OverlapShapes(probe, *e.shape))
      found.emplace_back(e.registration, e.collider);
  };
  QueryBoxes(probe.boundsMin, probe.boundsMax, consider);
  // Registrations are unique, so the pointers never decide the order and the result comes out in
  // enabling order.
  std::sort(found.begin(), found.end());
  std::vector<Collider*> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.second);
  return out;
}

}  // namespace engine
