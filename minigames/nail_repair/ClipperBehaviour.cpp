/*
 * Drives the clipper from one progress value that the timed entrance, the drags and the timed exit
 * all advance. Each change is written to the animator, from which ClipperBladePose reads it back
 * to place the blade. Initilize starts the sequence, and reaching the end rate unsubscribes the
 * drags, starts the exit and raises the completion event.
 */
#include "minigames/nail_repair/ClipperBehaviour.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/nail_repair/DirtObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/haptics/Haptics.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

void ClipperBehaviour::Initilize() {
  // Drags count from now, before the clipper has come in.
  if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Add(this, &ClipperBehaviour::Drag);
  Common::After(*this, _enterDelay, [](ClipperBehaviour& clipper) { clipper._MoveClipperToStartingPos = true; });
}

void ClipperBehaviour::Update() {
  const float dt = engine::Time::deltaTime();
  if (_MoveClipperToStartingPos) {
    // Scaled by frame time, so the entrance takes equally long at any frame rate.
    _animationProgress += EnterSceneSpeed * dt;
    SetAnimationProgress(_animationProgress);
    if (_animationProgress >= _enteredAt) {
      _MoveClipperToStartingPos = false;
      SetAnimationProgress(_enteredProgress);
    }
  }
  if (_MoveClipperToEndPos) {
    // The exit carries on from wherever the last drag left the progress, so there is no jump.
    _animationProgress += _exitSpeedFactor * EnterSceneSpeed * dt;
    SetAnimationProgress(_animationProgress);
    if (_animationProgress >= 1.0f) {
      _MoveClipperToEndPos = false;
      SetAnimationProgress(1.0f);
      // Deactivated only after the clip has reached its end.
      gameObject().SetActive(false);
    }
  }
}

void ClipperBehaviour::Drag(engine::PointerEventData& data) {
  // With a limit of 0.02, a delta of 15 adds 0.02 and one of -15 takes 0.02 away, so a fast swipe
  // cannot skip through the cut.
  const float step = engine::Clamp(data.delta.x, -_maximumMovementSpeed, _maximumMovementSpeed);
  _animationProgress = engine::Clamp(_animationProgress + step, 0.0f, 1.0f);
  SetAnimationProgress(_animationProgress);
  if (_animationProgress >= AnimationEndRate) CompleteStage();
}

void ClipperBehaviour::SetAnimationProgress(float ratio) {
  if (engine::Animator* animator = anim.Get()) animator->SetFloat(ProgressParameter, ratio);
}

void ClipperBehaviour::CompleteStage() {
  // Drags are unsubscribed before the event goes out, so further drags cannot complete the stage
  // twice.
  Dispose();
  OnClipperCompleted.Raise();
}

void ClipperBehaviour::Dispose() {
  _MoveClipperToEndPos = true;
  if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Remove(this, &ClipperBehaviour::Drag);
}

void ClipperBehaviour::OnTriggerEnter(engine::Collider& other) {
  DirtObject* piece = DirtObject::StillOnTheNail(other);
  if (!piece) return;
  // Marked first, so whatever the next call runs already sees the piece as removed.
  piece->Removed = true;
  piece->DestroyDirtObject();
  // Straight from the package: neither the player's vibration switch nor the lock applies.
  engine::sdk::Haptics::Current().Play(engine::sdk::HapticTypes::HeavyImpact);
}

void ClipperBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("anim", static_cast<bool>(anim));
  report.Need("_inputManager", static_cast<bool>(_inputManager));
}

// Keys must be in rising order of progress, as the first key at or beyond the value ends the
// search. Outside the range the nearest end key holds, and an empty list gives the origin. With
// keys at 0.2 (x 0) and 0.6 (x 4), a progress of 0.3 lies a quarter of the way along and gives x
// 1.
engine::Vector3 ClipperBladePose::PoseAt(const std::vector<Key>& keys, float progress) {
  if (keys.empty()) return {0.0f, 0.0f, 0.0f};
  if (progress <= keys.front().progress) return keys.front().localPosition;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (progress <= b.progress)
      return engine::Lerp(a.localPosition, b.localPosition, engine::InverseLerp(a.progress, b.progress, progress));
  }
  return keys.back().localPosition;
}

void ClipperBladePose::LateUpdate() {
  engine::Animator* animator = _animator.Get();
  engine::Transform* blade = _blade.Get();
  if (!animator || !blade) return;
  // Reading the animator rather than the behaviour makes the blade follow timed and dragged
  // progress alike.
  blade->SetLocalPosition(PoseAt(_keys, animator->GetFloat(ClipperBehaviour::ProgressParameter)));
}

void ClipperBladePose::ReportWiring(Common::WiringReport& report) {
  report.Need("_animator", static_cast<bool>(_animator));
  report.Need("_blade", static_cast<bool>(_blade));
}

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
