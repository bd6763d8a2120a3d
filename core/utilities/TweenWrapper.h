#pragma once
// A handle on one running tween that remembers the object it was started on, so
// the tween can be cancelled, paused, resumed or retimed safely at any time, also
// after it has finished (a finished tween's id matches nothing).
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGameSystem::Utilities {

class TweenWrapper {
 public:
  // Holds no tween: every operation does nothing.
  TweenWrapper() = default;
  TweenWrapper(engine::TweenDescr descr, engine::GameObject* owner);

  // Cancels the held tween by owner and id (its completion actions first when
  // asked), then forgets it. The wrapper is emptied before the completion runs,
  // so a completion may store a new tween in this same wrapper.
  void Cancel(bool callOnComplete = false);
  void Pause();
  void Resume();
  // New duration with the fraction done kept.
  void SetTimer(float time);
  // The float form uses (value, 0, 0). A tween must be held (an error is logged otherwise).
  void UpdateFromAndTo(float from, float to);
  void UpdateFromAndTo(engine::Vector3 from, engine::Vector3 to);

  // Stays true after the tween has finished by itself; false once cancelled.
  bool HasActiveTween() const { return !_descr.IsNull(); }
  bool IsRunning() const { return _isRunning; }
  const engine::TweenDescr& Descr() const { return _descr; }

 private:
  engine::Weak<engine::GameObject> _owner;
  engine::TweenDescr _descr;
  bool _isRunning = false;
};

}  // namespace MiniGameSystem::Utilities
