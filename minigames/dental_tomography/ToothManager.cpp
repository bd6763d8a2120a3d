/*
 * Runs the tapping stage: Init stores the teeth and resets the count, Activate makes them tappable
 * and listens to them, and a tap plays that tooth's state and schedules a completion check. Init
 * has to come first, since Activate and Deactivate walk the list it stores.
 */
#include "minigames/dental_tomography/ToothManager.h"

#include <string>

#include "minigames/common/DelayedCall.h"
#include "platform/engine/Log.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

void ToothManager::Init(const std::vector<engine::Weak<ToothController>>& teeth) {
  _toothControllers = teeth;
  _currentToothCount = 0.0f;
  _totalToothCount = static_cast<float>(teeth.size());
  // With an empty list no tap can arrive to raise OnTapFinished, so the stage would wait without
  // end; the log makes that visible.
  if (teeth.empty()) engine::Debug::LogError("DentalTomography ToothManager: the level has no teeth to tap");
  for (const auto& tooth : _toothControllers)
    if (ToothController* t = tooth.Get()) t->Init();
}

void ToothManager::Activate() {
  for (const auto& tooth : _toothControllers) {
    if (ToothController* t = tooth.Get()) {
      t->Activate();
      t->OnTapped.Add(this, &ToothManager::OnToothCompleted);
    }
  }
}

void ToothManager::Deactivate() {
  for (const auto& tooth : _toothControllers)
    if (ToothController* t = tooth.Get()) t->OnTapped.Remove(this, &ToothManager::OnToothCompleted);
}

void ToothManager::OnToothCompleted(ToothNumber number) {
  _currentToothCount += 1.0f;
  PlayToothAnim(number);
  // The delay lets the last tooth's animation run before the stage ends. The count is read when
  // the delay is over, not at the tap.
  Common::After(*this, _animTime, [](ToothManager& m) {
    if (m._currentToothCount >= m._totalToothCount) m.OnTapFinished.Raise();
  });
}

void ToothManager::PlayToothAnim(ToothNumber number) {
  if (engine::Animator* anim = _toothAnim.Get()) anim->Play(std::string(ToothAnimState(number)));
}

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
