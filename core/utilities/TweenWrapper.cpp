/*
 * Forwards control calls to the held tween, either by its id or through its description. A null
 * description means there is nothing to act on, which each operation checks first. The running
 * flag follows these calls and not the tween's progress, so it stays true when an unpaused tween
 * finishes by itself.
 */
#include "core/utilities/TweenWrapper.h"

#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::Utilities {

TweenWrapper::TweenWrapper(engine::TweenDescr descr, engine::GameObject* owner)
    : _owner(owner), _descr(descr), _isRunning(true) {}

void TweenWrapper::Cancel(bool callOnComplete) {
  if (!HasActiveTween()) return;
  // Id and owner are read out before the description is cleared, since the cancel below still
  // needs them.
  const engine::TweenId id = _descr.Id();
  engine::GameObject* owner = _owner.Get();
  _descr = {};
  _isRunning = false;
  // A dead owner took its tweens with it; an ownerless tween is still reached by id.
  if (owner)
    engine::Tween::Cancel(*owner, id, callOnComplete);
  else
    engine::Tween::Cancel(id, callOnComplete);
}

void TweenWrapper::Pause() {
  if (!HasActiveTween()) return;
  engine::Tween::Pause(_descr.Id());
  _isRunning = false;
}

void TweenWrapper::Resume() {
  if (!HasActiveTween()) return;
  engine::Tween::Resume(_descr.Id());
  _isRunning = true;
}

void TweenWrapper::SetTimer(float time) {
  if (HasActiveTween()) _descr.SetTime(time);
}

void TweenWrapper::UpdateFromAndTo(float from, float to) {
  UpdateFromAndTo(engine::Vector3(from, 0, 0), engine::Vector3(to, 0, 0));
}

void TweenWrapper::UpdateFromAndTo(engine::Vector3 from, engine::Vector3 to) {
  // Unlike the other operations, which return silently, this one reports the missing tween.
  if (!HasActiveTween()) {
    engine::Debug::LogError("TweenWrapper.UpdateFromAndTo --> no tween is held");
    return;
  }
  _descr.SetFrom(from).SetTo(to);
}

}  // namespace MiniGameSystem::Utilities
