#pragma once
// Base of everything the world owns (objects and components): a name, an id,
// and a life token that weak handles watch, so a dead object reads as none.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t InstanceId() const { return _instanceId; }
  bool IsAlive() const { return _life != nullptr; }

  // Shared with weak handles; emptied when the object dies.
  const std::shared_ptr<const Object*>& LifeToken() const { return _life; }

 protected:
  // Called by the owner when the object is destroyed: handles read as none from here on.
  void Kill() { _life.reset(); }

 private:
  std::uint64_t _instanceId;
  std::shared_ptr<const Object*> _life;
};

// A handle that reads as none once its object is destroyed.
template <typename T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) {  // NOLINT(google-explicit-constructor): handles stand in for references
    // Through the base: a component's own IsAlive() must not hide the object's life.
    if (const Object* base = object; base && base->IsAlive()) {
      _ptr = object;
      _life = base->LifeToken();
    }
  }
  Weak(T& object) : Weak(&object) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : Weak(other.Get()) {}

  T* Get() const { return _life.expired() ? nullptr : _ptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Weak& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = Weak(); }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<const Object*> _life;
};

}  // namespace engine
