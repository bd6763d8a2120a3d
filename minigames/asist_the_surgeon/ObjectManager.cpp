/*
 * Keeps the number of the stage being asked for and compares each dropped instrument's type with
 * it. Init subscribes to the instruments' OnDragCompleted, OnObjectFound judges the drop, and
 * OnBubbleMatched passes the answer on. The stage advances on a right answer alone, so a wrong one
 * leaves the same request open.
 */
#include "minigames/asist_the_surgeon/ObjectManager.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {
// Three haptics a quarter of a second apart: each outlasts the 0.2 s haptic lock.
constexpr float HapticGap = 0.25f;
// An instrument this close below the drag floor still counts as lifted.
constexpr float RestingTolerance = 0.03f;
}  // namespace

void ObjectManager::Init(const Instruments& objectControllers) {
  // Starts at 1 because ObjectType's answers do; an instrument left at Default, 0, therefore never
  // matches.
  _currStageCount = 1;
  _matchingStopped = false;
  for (const auto& weak : objectControllers) {
    ObjectController* instrument = weak.Get();
    if (!instrument) continue;
    instrument->Init();
    instrument->OnDragCompleted.Remove(this, &ObjectManager::OnObjectFound);
    instrument->OnDragCompleted.Add(this, &ObjectManager::OnObjectFound);
  }
}

void ObjectManager::ControlActivate(const Instruments& objectControllers) {
  for (const auto& weak : objectControllers)
    if (ObjectController* instrument = weak.Get()) instrument->ControlActivate();
}

void ObjectManager::ControlDeactivate(const Instruments& objectControllers) {
  for (const auto& weak : objectControllers)
    if (ObjectController* instrument = weak.Get()) instrument->ControlDeactivate();
}

void ObjectManager::PhysicsActivate(const Instruments& objectControllers) {
  for (const auto& weak : objectControllers) {
    ObjectController* instrument = weak.Get();
    if (!instrument) continue;
    // With the default floor of 1.8 the limit is 1.77: an instrument at 1.78 is made to fall, one
    // at 1.5 is left as it is. Each instrument is measured against its own _minY.
    if (instrument->transform().position().y >= instrument->_minY - RestingTolerance) instrument->PhysicsActivate();
  }
}

void ObjectManager::OnObjectFound(ObjectController& objectController, ObjectType objectType) {
  if (_matchingStopped) return;
  if (static_cast<int>(objectType) == _currStageCount) {
    objectController.MoveToSurgeonHand();
    VibrateThrice(VibrationManager::HapticTypes::Success);
    // Raised before the increment, so listeners receive the stage just answered: the first right
    // drop reports 1, and the count then becomes 2. A listener may call StopMatching during this
    // call.
    OnBubbleMatched.Raise(_currStageCount, true);
    _currStageCount += 1;
  } else {
    VibrateThrice(VibrationManager::HapticTypes::Failure);
    OnBubbleMatched.Raise(_currStageCount, false);
  }
}

void ObjectManager::VibrateThrice(engine::sdk::HapticTypes type) {
  VibrationManager::Vibrate(type);
  // The first haptic fires at once, the others at 0.25 s and 0.5 s. They are tied to this object,
  // unlike the first.
  for (float delay : {HapticGap, 2 * HapticGap})
    engine::Tween::DelayedCall(gameObject(), delay, [type] { VibrationManager::Vibrate(type); });
}

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
