/*
 * Fires pooled pills at a fixed period while pouring is enabled and counts the ones that reach the
 * mouth. Update runs the timer and calls FireNextPill, which rotates the queue; a pill's EatPill
 * event comes back here to be counted and animated. InitPourer has to run first, since the queue
 * is empty until then.
 */
#include "minigames/fever_drop/PillStage_Pourer.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/fever_drop/PillStage_PillController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::FeverDrop {

using MiniGameSystem::Managers::VibrationManager;

void PillStage_Pourer::InitPourer() {
  for (auto& pill : _pills) {
    _pillsQueue.push_back(pill);
    if (PillStage_PillController* p = pill.Get()) p->EatPill.Add(this, &PillStage_Pourer::EatPill);
  }
}

void PillStage_Pourer::StopPouring() {
  _pourEnabled = false;
  // Each new press therefore waits a full period before its first pill.
  _currentTime = 0;
}

void PillStage_Pourer::Update() {
  if (!_pourEnabled || _stageCompleted) return;
  _currentTime += engine::Time::deltaTime();
  if (_currentTime <= _pillFireFrequency) return;
  // The excess is discarded, so the real period rounds up to whole frames: at 0.1 s per frame,
  // 0.45 fires on every fifth frame.
  _currentTime = 0;
  FireNextPill();
}

void PillStage_Pourer::FireNextPill() {
  if (_pillsQueue.empty()) return;
  engine::Weak<PillStage_PillController> next = _pillsQueue.front();
  _pillsQueue.pop_front();
  // Requeued before the null check, so a dead entry keeps its slot and merely costs one turn.
  _pillsQueue.push_back(next);
  PillStage_PillController* pill = next.Get();
  if (!pill) return;
  _currentPill = pill;
  engine::Transform& t = pill->transform();
  // A pill eaten earlier is still parented to the mouth, so it is moved back before being placed.
  t.SetParent(_initialParentOfPills.Get(), true);
  if (engine::Transform* start = _initialPositionOfPills.Get()) {
    t.SetPosition(start->position());
    t.SetRotation(start->rotation());
  }
  pill->gameObject().SetActive(true);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
  pill->FirePill();
}

void PillStage_Pourer::EatPill(PillStage_PillController& pill) {
  pill.transform().SetParent(_correctMouthPosition.Get(), true);
  engine::Weak<PillStage_PillController> eaten(&pill);
  engine::Tween::MoveLocal(pill.gameObject(), {0, 0, 0}, swallowSeconds).SetOnComplete([eaten] {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
    if (PillStage_PillController* p = eaten.Get()) p->PuffPill(true);
  });
  ++_currentSuccessPillCount;
  if (_currentSuccessPillCount == _targetPillCount && !_stageCompleted) {
    // Set before the event so it is raised only once; this happens as the last swallow starts, not
    // when it ends.
    _stageCompleted = true;
    StageCompleted.Raise();
  }
}

}  // namespace MiniGames::FeverDrop
