#pragma once
// A wheel of six slices that spins to a drawn slice: the free (soft) wheel pays
// money, the mega (rewarded) wheel stops on its main slice when that shows a
// rewarded item. All its timing is real time.
#include <functional>
#include <vector>

#include "core/utilities/TweenWrapper.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "screens/micro_games/wheel_of_fortune/Slice.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune {

struct WheelTiming {
  float grow = 0.5f;
  float spin = 3.0f;
  float hideAtStart = 0.01f;
  float restingAngle = -30.0f;  // slice 0 under the pointer
  float jitter = 22.5f;         // keeps the pointer 7.5 degrees inside the slice
  int minTurns = 2;
  int maxTurns = 4;
  float degreesPerHaptic = 10.0f;
};

class Wheel : public engine::Component {
 public:
  static constexpr int SliceCount = 6;

  engine::Event<bool> OnTurnComplete;  // the wheel is the rewarded one

  // ---- set with the template ----
  engine::Weak<engine::GameObject> WheelObject;
  std::vector<engine::Weak<Slice>> Slices;
  engine::Weak<engine::GameObject> Particles;
  WheelTiming _timing;

  Wheel() : Component(NoUpdates{}) {}

  void Initialize(std::function<void()> action);
  void Deactivate(std::function<void()> action);
  void StartDeactivated();
  virtual void RotateWheel();
  void CallRotateComplete();

  bool IsRotating() const { return rotateStarted; }
  Slice* SelectedSlice() const { return _selectedSlice.Get(); }
  // The slice index the pointer rests on for a draw r.
  static int SliceIndexOfDraw(int r) { return (SliceCount - r) % SliceCount; }

 protected:
  // Spins so that the pointer ends inside slice `sliceIndex` (the draw r is given).
  void Spin(int r, Slice* won);

  bool rotateStarted = false;

 private:
  void OnRotateUpdate();

  engine::Weak<Slice> _selectedSlice;
  Utilities::TweenWrapper _rotateTween, _scaleTween;
  float _lastRotZ = 330.0f;
};

class SoftWheel : public Wheel {};

class RewardedWheel : public Wheel {
 public:
  // ---- set with the template ----
  engine::Weak<engine::Animator> _animator;
  engine::Weak<MainSlice> _mainSlice;  // slice 0

  void SetRewObject(engine::GameObject& rewardedObject);
  void SetRewObject(const std::string& sprite);
  bool NotPickedYet() const { return _notPickedYet; }
  void RotateWheel() override;

 private:
  bool _notPickedYet = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune
