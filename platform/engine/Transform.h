#pragma once
// Position, rotation and scale in a parent hierarchy. Local values are stored;
// world values are derived through the parents and cached until this transform
// or one above it changes (a change marks the subtree, reads recompute lazily).
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// Told when a transform's local pose or parent changes; the UI layout listens
// to the transforms of its rects this way.
class TransformListener {
 public:
  virtual void OnTransformChanged(bool reparented) = 0;

 protected:
  ~TransformListener() = default;
};

// Told when a watched transform's world pose may have changed (by a change to
// it or above it), at least once after each read of its poseStamp(): the
// physics keeps its list of moved colliders this way instead of looking at all.
class PoseWatcher {
 public:
  virtual void OnPoseChanged() = 0;

 protected:
  ~PoseWatcher() = default;
};

class Transform : public Component {
 public:
  Transform();

  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p) {
    if (SameBits(p, _localPosition)) return;
    _localPosition = p;
    Changed();
  }
  Quaternion localRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion q) { SetLocalRotationExact(glm::normalize(q)); }
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 s) {
    if (SameBits(s, _localScale)) return;
    _localScale = s;
    Changed();
  }
  Vector3 localEulerAngles() const { return EulerAngles(_localRotation); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotationExact(Euler(degrees)); }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return EulerAngles(rotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * kForward; }
  Vector3 up() const { return rotation() * kUp; }
  Vector3 right() const { return rotation() * kRight; }

  const glm::mat4& localToWorldMatrix() const;
  const glm::mat4& worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return glm::inverse(rotation()) * d; }

  void Translate(Vector3 delta, bool worldSpace = false);
  void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 worldUp = kUp);

  Transform* parent() const { return _parent; }
  // Keeps the world pose when worldPositionStays, else the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return _children; }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Transform& ancestor) const;

  // Changes whenever the world pose may have changed: caches of derived world
  // data (collider shapes) compare it with the value they were made at.
  std::uint64_t poseStamp() const {
    if (_dirty & kStamp) ObserveStamp();
    return _poseStamp;
  }
  // One listener per transform (null to remove); the listener removes itself before it dies.
  void SetListener(TransformListener* listener) { _listener = listener; }
  // One watcher per transform (null to remove); the watcher removes itself before it dies.
  void SetPoseWatcher(PoseWatcher* watcher) { _poseWatcher = watcher; }
  PoseWatcher* poseWatcher() const { return _poseWatcher; }

 private:
  friend class World;
  friend class GameObject;
  void DetachFromParent();
  // Writing the same bits again changes nothing, so it leaves the caches alone.
  template <typename V>
  static bool SameBits(const V& a, const V& b) {
    return std::memcmp(&a, &b, sizeof(V)) == 0;
  }
  void SetLocalRotationExact(Quaternion q) {
    if (SameBits(q, _localRotation)) return;
    _localRotation = q;
    Changed();
  }
  // The local pose changed: the world data of this subtree is stale. A leaf that
  // is stale already, and whose stamp nobody read since, has nothing to mark.
  void Changed() {
    if (_dirty != kAll || !_children.empty()) MarkWorldDirty();
    if (_listener) _listener->OnTransformChanged(false);
  }
  void MarkWorldDirty();
  void ObserveStamp() const;
  void NotifyReparented();

  // kStamp is clear once the stamp was read, so the next change reaches this node.
  enum : std::uint8_t { kMatrix = 1, kInverse = 2, kRotation = 4, kScale = 8, kStamp = 16, kAll = 31 };

  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1, 1, 1};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  TransformListener* _listener = nullptr;
  PoseWatcher* _poseWatcher = nullptr;
  // World data, valid where the dirty bit is clear. A clean bit on a child implies
  // one on each ancestor below the marked node, so marking stops at an all-dirty node.
  mutable std::uint8_t _dirty = kAll;
  std::uint64_t _poseStamp = 0;
  mutable glm::mat4 _localToWorld{1.0f};
  mutable glm::mat4 _worldToLocal{1.0f};
  mutable Quaternion _worldRotation{1, 0, 0, 0};
  mutable Vector3 _lossyScale{1, 1, 1};
};

}  // namespace engine
