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

int ValidLayer(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }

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

PhysicsSystem::~PhysicsSystem() {
  for (auto& w : _colliders)
    if (Collider* c = w.Get()) {
      c->_system = nullptr;
      c->_registration = 0;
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
  c._registration = ++_nextRegistration;
  c._slot = _colliders.size();
  _colliders.emplace_back(&c);
}

void PhysicsSystem::Unregister(Collider& c) {
  if (c._registration == 0) return;
  if (c._slot < _colliders.size() && _colliders[c._slot].Get() == &c) _colliders[c._slot].Reset();
  c._registration = 0;
  c._system = nullptr;
  _compactNeeded = true;
}

void PhysicsSystem::Register(Rigidbody& b) {
  if (b._registration != 0) return;
  b._system = this;
  b._registration = ++_nextRegistration;
  b._slot = _bodies.size();
  _bodies.emplace_back(&b);
}

void PhysicsSystem::Unregister(Rigidbody& b) {
  if (b._registration == 0) return;
  if (b._slot < _bodies.size() && _bodies[b._slot].Get() == &b) _bodies[b._slot].Reset();
  b._registration = 0;
  b._system = nullptr;
  _compactNeeded = true;
}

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
    bool placed = false;
    if (b->_movePosition) {
      t.SetPosition(*b->_movePosition);
      b->_movePosition.reset();
      placed = true;
    }
    if (b->isKinematic) {
      // Kinematic bodies move by MovePosition or their transform; contacts see that motion.
      const Vector3 p = t.position();
      b->_stepVelocity = b->_hasLastPosition && dt > 0 ? (p - b->_lastPosition) / dt : Vector3(0);
      b->_lastPosition = p;
      b->_hasLastPosition = true;
      b->_force = Vector3(0);
      b->_velocityChange = Vector3(0);
      continue;
    }
    Vector3 v = b->velocity + b->_velocityChange;
    v += (b->_force / b->SafeMass() + (b->useGravity ? _gravity : Vector3(0))) * dt;
    b->_force = Vector3(0);
    b->_velocityChange = Vector3(0);
    if (b->drag > 0) v *= 1.0f / (1.0f + b->drag * dt);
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
    if (speed * dt > 1e-9f) t.SetRotation(AngleAxis(glm::degrees(speed * dt), w / speed) * t.rotation());
    b->_stepVelocity = v;
    b->_lastPosition = t.position();
    b->_hasLastPosition = true;
  }
}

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

void PhysicsSystem::BuildEntries() {
  _bodyIndex.clear();
  for (auto& weak : _bodies)
    if (Rigidbody* b = weak.Get()) _bodyIndex.emplace_back(&b->gameObject(), b);
  // The earliest enabled body on an object wins; std::sort keeps the step free of allocation.
  std::sort(_bodyIndex.begin(), _bodyIndex.end(), [](const auto& x, const auto& y) {
    if (x.first != y.first) return std::less<const GameObject*>()(x.first, y.first);
    return x.second->_registration < y.second->_registration;
  });
  _bodyIndex.erase(std::unique(_bodyIndex.begin(), _bodyIndex.end(),
                               [](const auto& x, const auto& y) { return x.first == y.first; }),
                   _bodyIndex.end());

  _entries.clear();
  for (auto& weak : _colliders) {
    Collider* c = weak.Get();
    if (!c) continue;
    Rigidbody* body = BodyOf(*c);
    _entries.push_back(Entry{c, body, c->ComputeWorldShape(), c->_registration, ValidLayer(c->gameObject().layer()),
                             c->isTrigger, body && !body->isKinematic});
  }
}

bool PhysicsSystem::KeyLess(const Pair& x, const Pair& y) {
  if (x.regA != y.regA) return x.regA < y.regA;
  if (x.regB != y.regB) return x.regB < y.regB;
  return x.trigger < y.trigger;
}

void PhysicsSystem::FindPairs() {
  // Sort and sweep along x over the world AABBs.
  _proxies.clear();
  for (std::size_t i = 0; i < _entries.size(); ++i)
    _proxies.push_back(Proxy{_entries[i].shape.boundsMin, _entries[i].shape.boundsMax, static_cast<std::uint32_t>(i)});
  std::sort(_proxies.begin(), _proxies.end(),
            [](const Proxy& x, const Proxy& y) { return x.min.x != y.min.x ? x.min.x < y.min.x : x.index < y.index; });

  std::swap(_previous, _pairs);
  _pairs.clear();
  const std::size_t n = _proxies.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Proxy& a = _proxies[i];
    for (std::size_t j = i + 1; j < n && _proxies[j].min.x <= a.max.x; ++j) {
      const Proxy& b = _proxies[j];
      if (a.max.y < b.min.y || b.max.y < a.min.y || a.max.z < b.min.z || b.max.z < a.min.z) continue;
      ConsiderPair(_entries[a.index], _entries[b.index]);
    }
  }
  std::sort(_pairs.begin(), _pairs.end(), KeyLess);
}

void PhysicsSystem::ConsiderPair(const Entry& x, const Entry& y) {
  const Entry& a = x.registration < y.registration ? x : y;
  const Entry& b = x.registration < y.registration ? y : x;
  if (a.body && a.body == b.body) return;
  if ((_ignoreLayers[static_cast<std::size_t>(a.layer)] >> b.layer) & 1u) return;
  const bool trigger = a.trigger || b.trigger;
  if (trigger ? (!a.body && !b.body) : (!a.dynamic && !b.dynamic)) return;
  ShapeContact contact;
  if (!OverlapShapes(a.shape, b.shape, trigger ? nullptr : &contact)) return;
  _pairs.push_back(Pair{a.registration, b.registration, trigger, false, Weak<Collider>(a.collider),
                        Weak<Collider>(b.collider), Weak<Rigidbody>(a.body), Weak<Rigidbody>(b.body), contact,
                        a.body ? a.body->_stepVelocity : Vector3(0), b.body ? b.body->_stepVelocity : Vector3(0)});
}

bool PhysicsSystem::StillTakingPart(const Pair& p) const {
  const Collider* a = p.a.Get();
  const Collider* b = p.b.Get();
  return a && b && a->_registration == p.regA && b->_registration == p.regB;
}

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
    const float ia = ba && !ba->isKinematic ? 1.0f / ba->SafeMass() : 0.0f;
    const float ib = bb && !bb->isKinematic ? 1.0f / bb->SafeMass() : 0.0f;
    const float sum = ia + ib;
    if (sum <= 0) continue;
    const Vector3 n = p.contact.normal;
    const float push = std::max(p.contact.depth - kContactSlop, 0.0f);
    if (push > 0) {
      if (ia > 0) ba->transform().SetPosition(ba->transform().position() - n * (push * ia / sum));
      if (ib > 0) bb->transform().SetPosition(bb->transform().position() + n * (push * ib / sum));
    }
    const Vector3 va = ia > 0 ? ba->velocity : p.velocityA;
    const Vector3 vb = ib > 0 ? bb->velocity : p.velocityB;
    const float closing = glm::dot(vb - va, n);
    if (closing < 0) {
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

  Weak<GameObject> targets[2] = {Weak<GameObject>(&selfCollider->gameObject()), {}};
  if (Rigidbody* body = (sideA ? p.bodyA : p.bodyB).Get(); body && &body->gameObject() != &selfCollider->gameObject())
    targets[1] = Weak<GameObject>(&body->gameObject());

  if (p.trigger) {
    for (const auto& target : targets)
      ForEachComponent(target, other, [&](Component& c) {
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
  Collider* best = nullptr;
  float bestDistance = maxDistance;
  Vector3 bestNormal{0};
  for (auto& weak : _colliders) {
    Collider* c = weak.Get();
    if (!c || !Accepts(*c, layerMask, triggers)) continue;
    float d = 0;
    Vector3 n{0};
    if (RaycastShape(c->ComputeWorldShape(), ray, bestDistance, d, n) && (!best || d < bestDistance)) {
      best = c;
      bestDistance = d;
      bestNormal = n;
    }
  }
  if (!best) return false;
  hit = MakeHit(*best, ray, bestDistance, bestNormal);
  return true;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                  QueryTriggerInteraction triggers) const {
  std::vector<RaycastHit> hits;
  for (auto& weak : _colliders) {
    Collider* c = weak.Get();
    if (!c || !Accepts(*c, layerMask, triggers)) continue;
    float d = 0;
    Vector3 n{0};
    if (RaycastShape(c->ComputeWorldShape(), ray, maxDistance, d, n)) hits.push_back(MakeHit(*c, ray, d, n));
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return hits;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                    QueryTriggerInteraction triggers) const {
  std::vector<Collider*> found;
  const WorldShape probe = WorldShape::Sphere(position, radius);
  for (auto& weak : _colliders) {
    Collider* c = weak.Get();
    if (c && Accepts(*c, layerMask, triggers) && OverlapShapes(probe, c->ComputeWorldShape())) found.push_back(c);
  }
  return found;
}

}  // namespace engine
