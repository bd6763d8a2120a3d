#pragma once
// The plaster's two protective tapes: a leftward drag peels the left one and a
// rightward drag the right one; a tape past 0.8 comes off by itself, and when
// both are off the plaster can be used.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

struct RemovableTapeSettings {
  // Progress per pixel of horizontal drag: 200 px bring a tape to 0.8.
  float _stepSize = 0.004f;
  // Progress between two haptic ticks.
  float _threshold = 0.01f;
};

class RemovableTape : public engine::Component, public RemovableTapeSettings, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    report.Need("_genericInputHandler", static_cast<bool>(_genericInputHandler));
    report.Need("_leftTapeAnimator", static_cast<bool>(_leftTapeAnimator));
    report.Need("_rightTapeAnimator", static_cast<bool>(_rightTapeAnimator));
  }

  static constexpr const char* MotionTimeParameter = "MotionTime";
  static constexpr float SelfPeelFrom = 0.8f;

  RemovableTape() : Component(NoUpdates{}) {}

  // Both tapes are off; raised once.
  engine::Event<> OnCompleted;

  engine::Weak<GenericInputHandler> _genericInputHandler;
  engine::Weak<engine::Animator> _leftTapeAnimator;
  engine::Weak<engine::Animator> _rightTapeAnimator;

  void Initialize();
  void Dispose();
  void CheckTapesRemoved();

  float LeftTapeValue() const { return _leftTapeValue; }
  float RightTapeValue() const { return _rightTapeValue; }
  bool LeftTapeRemoved() const { return _leftTapeRemoved; }
  bool RightTapeRemoved() const { return _rightTapeRemoved; }

 private:
  struct Tape {
    float& value;
    float& lastValue;
    bool& removed;
    engine::Weak<engine::Animator>& animator;
  };
  void OnDrag(engine::PointerEventData& data);
  void Peel(Tape tape, float progress);
  void FinishIfFarEnough(Tape tape);

  float _leftTapeValue = 0.0f;
  float _rightTapeValue = 0.0f;
  bool _leftTapeRemoved = false;
  bool _rightTapeRemoved = false;
  float _leftTapeLastValue = 0.0f;
  float _rightTapeLastValue = 0.0f;
  bool _completed = false;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
