#pragma once
// The tweening entry points game code calls: each starts a tween in the current
// world and returns its handle for chained settings, e.g.
//   Tween::MoveX(go, 2.0f, 0.5f).SetDelay(0.1f).SetEase(EaseType::OutBack).SetOnComplete(done);
//
// Timing: a tween advances in the frame's tween phase (after Update and routines)
// by the frame's scaled delta, or the unscaled one when it ignores the time
// scale. A tween started before that phase gets the whole delta of that frame;
// one started from a tween callback or later in the frame begins next frame.
// Start values (the current position, angles, scale, or the getter's value) are
// read when the delay is over, just before the first movement.
// A zero or negative duration completes on the tween's first update (not at the
// call, so chained settings still apply): the end value is applied, the update
// action runs once with it, then the completion actions.
// A tween whose owner is destroyed ends silently: no update, no completion.
#include <cstddef>
#include <functional>

#include "platform/engine/Math.h"
#include "platform/tween/TweenDescr.h"

namespace engine {

class GameObject;

class Tween final {
 public:
  Tween() = delete;

  // Pre-allocates room for that many tweens; more still run.
  static void Init(int capacity);

  // --- transforms (the target is the owner) ---
  static TweenDescr Move(GameObject& target, Vector3 to, float time);
  static TweenDescr MoveLocal(GameObject& target, Vector3 to, float time);
  // One world axis; the other two stay free for other tweens.
  static TweenDescr MoveX(GameObject& target, float to, float time);
  static TweenDescr MoveY(GameObject& target, float to, float time);
  static TweenDescr MoveZ(GameObject& target, float to, float time);
  static TweenDescr MoveLocalX(GameObject& target, float to, float time);
  static TweenDescr MoveLocalY(GameObject& target, float to, float time);
  static TweenDescr MoveLocalZ(GameObject& target, float to, float time);
  // To the rotation of these Euler angles (degrees), the short way round.
  static TweenDescr Rotate(GameObject& target, Vector3 eulerTo, float time);
  static TweenDescr RotateLocal(GameObject& target, Vector3 eulerTo, float time);
  // One Euler angle, interpolated literally from its current reading in
  // [0, 360): a target of -720 turns two and a bit times.
  static TweenDescr RotateX(GameObject& target, float degrees, float time);
  static TweenDescr RotateY(GameObject& target, float degrees, float time);
  static TweenDescr RotateZ(GameObject& target, float degrees, float time);
  static TweenDescr RotateLocalX(GameObject& target, float degrees, float time);
  static TweenDescr RotateLocalY(GameObject& target, float degrees, float time);
  static TweenDescr RotateLocalZ(GameObject& target, float degrees, float time);
  // Turns by `degrees` about `axis`, given in the target's own (local) frame.
  static TweenDescr RotateAround(GameObject& target, Vector3 axis, float degrees, float time);
  static TweenDescr Scale(GameObject& target, Vector3 to, float time);  // local scale
  static TweenDescr ScaleX(GameObject& target, float to, float time);
  static TweenDescr ScaleY(GameObject& target, float to, float time);
  static TweenDescr ScaleZ(GameObject& target, float to, float time);

  // --- values, delivered through SetOnUpdate ---
  static TweenDescr Value(GameObject& owner, float from, float to, float time);
  static TweenDescr Value(GameObject& owner, Vector2 from, Vector2 to, float time);
  static TweenDescr Value(GameObject& owner, Vector3 from, Vector3 to, float time);
  static TweenDescr Value(GameObject& owner, Color from, Color to, float time);

  // --- a property reached through a getter and a setter (alpha of a renderer or
  // an image, a camera's field of view, a material colour): the getter gives the
  // start value when the tween begins (a null getter starts from 0 or clear), the
  // setter gets every value. ---
  static TweenDescr FloatOf(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float to,
                            float time);
  static TweenDescr AlphaOf(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float to,
                            float time) {
    return FloatOf(owner, std::move(get), std::move(set), to, time);
  }
  static TweenDescr FieldOfViewOf(GameObject& owner, std::function<float()> get, std::function<void(float)> set,
                                  float to, float time) {
    return FloatOf(owner, std::move(get), std::move(set), to, time);
  }
  static TweenDescr ColorOf(GameObject& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                            float time);

  // --- delayed calls: a tween of `delay` seconds whose completion is the action ---
  static TweenDescr DelayedCall(float delay, std::function<void()> action);
  static TweenDescr DelayedCall(GameObject& owner, float delay, std::function<void()> action);

  // --- operations; ids of ended tweens match nothing, so these are harmless on them ---
  static void Cancel(TweenId id, bool callOnComplete = false);
  // Only when the tween is that owner's, or has no owner.
  static void Cancel(GameObject& owner, TweenId id, bool callOnComplete = false);
  // Every tween of the owner, in the order they were started.
  static void Cancel(GameObject& owner, bool callOnComplete = false);
  static void CancelAll(bool callOnComplete = false);
  // A paused tween keeps its progress and its remaining delay.
  static void Pause(TweenId id);
  static void Resume(TweenId id);
  static void Pause(GameObject& owner);
  static void Resume(GameObject& owner);
  // Paused tweens and tweens waiting out their delay count as tweening.
  static bool IsTweening(const GameObject& owner);
  static bool IsTweening(TweenId id);
  // The running tween of that id, or an empty handle (reads false).
  static TweenDescr Descr(TweenId id);
  static std::size_t Count();
};

}  // namespace engine
