#pragma once
// The body-part stage: counts the parts as they are tapped, moves the patient
// into each part's pose and hides its indicator, and says so when the last
// part is done.
#include <vector>

#include "minigames/mri_machine/TapBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

class TapManager : public engine::Component, public Common::WiredComponent {
 public:
  TapManager() : Component(NoUpdates{}) {}

  engine::Event<> OnTapFinished;

  // Set with the scene.
  std::vector<engine::Weak<TapBehaviour>> _tapList;
  engine::Weak<engine::GameObject> _leftLegIndicator;
  engine::Weak<engine::GameObject> _rightLegIndicator;
  engine::Weak<engine::GameObject> _leftArmIndicator;
  engine::Weak<engine::GameObject> _rightArmIndicator;
  engine::Weak<engine::GameObject> _headIndicator;
  float _animTime = 0.5f;  // not read

  void Initialize(engine::Animator* patientAnim);
  void Activate();
  void Deactivate();
  void OneMoreItemFound(BodyPart part);
  void PlayPatientAnim(BodyPart part);

  float CurrentTapCount() const { return _currentTapCount; }
  float TotalTapCount() const { return _totalTapCount; }

  // The indicator field of a part.
  engine::Weak<engine::GameObject>& IndicatorOf(BodyPart part);

  void ReportWiring(Common::WiringReport& report) override;

 private:
  engine::Weak<engine::Animator> _patientAnim;
  float _totalTapCount = 0.0f;
  float _currentTapCount = 0.0f;
};

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
