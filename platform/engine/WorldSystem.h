#pragma once
// A library's part of the frame (input dispatch, physics, tweens). Systems are
// created on first use through World::Get<T>() and called at their phases in
// the order they were created.
namespace engine {

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Start of frame, after posted work: touches and pointer dispatch.
  virtual void InputPhase() {}
  // Each fixed step, after the components' FixedUpdate: simulation and callbacks.
  virtual void PhysicsPhase() {}
  // After Update and routines.
  virtual void TweenPhase() {}
  // After LateUpdate.
  virtual void LatePhase() {}
};

}  // namespace engine
