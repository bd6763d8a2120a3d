#pragma once
// The tooth stage: counts the level's teeth as they are tapped and reports
// when the last one has played its animation.
#include <vector>

#include "minigames/dental_tomography/ToothController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

class ToothManager : public engine::Component {
 public:
  ToothManager() : Component(NoUpdates{}) {}

  engine::Event<> OnTapFinished;

  void Init(const std::vector<engine::Weak<ToothController>>& teeth);
  void Activate();
  void Deactivate();
  void OnToothCompleted(ToothNumber number);
  void PlayToothAnim(ToothNumber number);

  float CurrentToothCount() const { return _currentToothCount; }
  float TotalToothCount() const { return _totalToothCount; }

  // Set with the scene.
  float _animTime = 0.5f;  // seconds between a tap and the completion check
  engine::Weak<engine::Animator> _toothAnim;

 private:
  std::vector<engine::Weak<ToothController>> _toothControllers;
  float _currentToothCount = 0.0f;
  float _totalToothCount = 0.0f;
};

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
