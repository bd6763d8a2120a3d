/*
 * Derives world poses from a tree of local ones and keeps the tree's links consistent. A change to
 * a local value or a parent goes through MarkWorldDirty, which sets dirty bits down the subtree,
 * hands out new stamps and tells the watchers. Readers rebuild on demand, asking the parent first,
 * and clear just their own bit. World setters convert their value through the parent and store the
 * local result.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// Stamps only ever grow, across worlds too, so a stale cache can never match.
std::uint64_t g_poseStamps = 0;
}  // namespace

Transform::Transform() : Component(NoUpdates{}), _poseStamp(++g_poseStamps) {}

void Transform::MarkWorldDirty() {
  // The changed node always passes the mark on: a root's own reads keep no flags.
  _dirty = kAll;
  _poseStamp = ++g_poseStamps;
  if (_poseWatcher) _poseWatcher->OnPoseChanged();
  if (_children.empty()) return;
  std::vector<Transform*> stack(_children.begin(), _children.end());  // deep trees must not recurse
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    if (t->_dirty == kAll) continue;  // and so is all below it
    t->_dirty = kAll;
    t->_poseStamp = ++g_poseStamps;
    if (t->_poseWatcher) t->_poseWatcher->OnPoseChanged();
    for (Transform* c : t->_children) stack.push_back(c);
  }
}

// Clears kStamp here and on each ancestor up to the first where it is clear already.
// MarkWorldDirty skips an all-dirty node together with its subtree, so an ancestor left at 31
// would hide later changes from this reader; reading brings both down to 15.
void Transform::ObserveStamp() const {
  for (const Transform* t = this; t && (t->_dirty & kStamp); t = t->_parent)
    t->_dirty &= static_cast<std::uint8_t>(~kStamp);
}

void Transform::NotifyReparented() {
  // The nearest listeners down the tree: each lays out its own subtree.
  std::vector<Transform*> stack{this};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    if (t->_listener) {
      t->_listener->OnTransformChanged(true);
      continue;
    }
    for (Transform* c : t->_children) stack.push_back(c);
  }
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (_dirty & kMatrix) {
    // Points are scaled first, then rotated, then moved: with scale 2, no rotation and position x
    // = 5, local x = 1 lands at 7.
    const glm::mat4 local = glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                            glm::scale(glm::mat4(1), _localScale);
    _localToWorld = _parent ? _parent->localToWorldMatrix() * local : local;
    _dirty &= static_cast<std::uint8_t>(~kMatrix);
  }
  return _localToWorld;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
  if (_dirty & kInverse) {
    _worldToLocal = glm::inverse(localToWorldMatrix());
    _dirty &= static_cast<std::uint8_t>(~kInverse);
  }
  return _worldToLocal;
}

Vector3 Transform::position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
  // A root answers without clearing its bit, even when a child has cached a value built on it.
  // That is why MarkWorldDirty never stops at the node that changed.
  if (!_parent) return _localRotation;
  if (_dirty & kRotation) {
    _worldRotation = _parent->rotation() * _localRotation;
    _dirty &= static_cast<std::uint8_t>(~kRotation);
  }
  return _worldRotation;
}

void Transform::SetRotation(Quaternion q) {
  q = glm::normalize(q);
  // World rotation is parent times local, so the parent's inverse recovers the local part: 120
  // degrees under a parent turned 90 about the same axis stores 30.
  SetLocalRotationExact(_parent ? glm::normalize(glm::inverse(_parent->rotation()) * q) : q);
}

// Multiplies the scales axis by axis and ignores rotation, so under a rotated parent with uneven
// scale it only approximates the matrix.
Vector3 Transform::lossyScale() const {
  if (!_parent) return _localScale;
  if (_dirty & kScale) {
    _lossyScale = _parent->lossyScale() * _localScale;
    _dirty &= static_cast<std::uint8_t>(~kScale);
  }
  return _lossyScale;
}

Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(localToWorldMatrix() * glm::vec4(p, 1)); }

Vector3 Transform::InverseTransformPoint(Vector3 p) const { return Vector3(worldToLocalMatrix() * glm::vec4(p, 1)); }

void Transform::Translate(Vector3 delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
  const Quaternion r = Euler(eulerDegrees);
  if (worldSpace)
    SetRotation(r * rotation());
  else
    SetLocalRotationExact(glm::normalize(_localRotation * r));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion r = AngleAxis(degrees, axis);
  SetPosition(point + r * (position() - point));
  SetRotation(r * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  const Vector3 dir = target - position();
  // Closer than 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(LookRotation(dir, worldUp));
}

void Transform::DetachFromParent() {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
  MarkWorldDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
  // Read before the links change; afterwards these would be derived from the new parent.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  DetachFromParent();
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  // DetachFromParent marks nothing for a former root, so the mark is needed here too.
  MarkWorldDirty();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // World scale 6 under a parent of 2 stores 3. An axis where the parent is 0 cannot be divided
    // and takes the world value.
    const Vector3 ps = parent ? parent->lossyScale() : Vector3(1);
    SetLocalScale(Vector3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                          ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                          ps.z != 0 ? worldScale.z / ps.z : worldScale.z));
  }
  NotifyReparented();
  // Comes last because it can run Awake, OnEnable or OnDisable, which then see the final pose and
  // parent.
  gameObject().world().OnParentChanged(gameObject());
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return _children[static_cast<std::size_t>(index)];
}

// For "a/b" it takes the first child named "a" and looks for "b" only there, without trying a
// second "a". An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->_children)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  auto& s = _parent->_children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& s = _parent->_children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so the index counts the other siblings: among 3 children the last
  // place is 2.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Also true for the ancestor itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

}  // namespace engine
