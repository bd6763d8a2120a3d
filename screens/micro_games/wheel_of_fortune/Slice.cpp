/*
 * Presents the winning slice, reports its prize through SliceGot and later calls back the wheel
 * that chose it. An ordinary slice does this with a chain of tweens: out to the front, a pause,
 * then back to its place. A main slice can instead play an animation and wait for its "Finished"
 * event. On both paths the prize is raised before the finishing callback, and the delays run in
 * real time.
 */
#include "screens/micro_games/wheel_of_fortune/Slice.h"

#include <utility>

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune {

using Utilities::TweenWrapper;

namespace {
// The wheel runs while the game clock stands still.
engine::TweenDescr RealTime(engine::TweenDescr tween) { return tween.SetIgnoreTimeScale(true); }
}  // namespace

void Slice::CancelTweens() {
  for (TweenWrapper* tween : {&_moveTween, &_scaleTween, &_rotateTween, &_delayTween}) tween->Cancel(false);
}

// With the default timing the slice moves out from 0 to 0.5 s, raises its prize at 0.5, starts
// back at 1.0 and calls onFinished at 1.5.
void Slice::OnSelected(std::function<void()> onFinished) {
  onFinishedAction = std::move(onFinished);
  // The place to return to, recorded before the tweens below move the slice. The scale is not
  // recorded, as MyReset goes back to 1.
  _beforePos = transform().position();
  _beforeRot = transform().eulerAngles();
  CancelTweens();
  engine::GameObject& self = gameObject();
  _rotateTween = TweenWrapper(RealTime(engine::Tween::Rotate(self, {0.0f, 0.0f, 0.0f}, _timing.present)), &self);
  _scaleTween =
      TweenWrapper(RealTime(engine::Tween::Scale(self, engine::Vector3(_timing.scale), _timing.present)), &self);
  // The callbacks run later and hold the slice weakly, so if it is destroyed meanwhile the chain
  // ends quietly and onFinished is not called.
  engine::Weak<Slice> weak(this);
  // The move carries the rest of the sequence; the turn and the scaling last just as long, so all
  // three are done when it completes.
  _moveTween = TweenWrapper(RealTime(engine::Tween::Move(self, _presentPosition, _timing.present).SetOnComplete([weak] {
                              Slice* slice = weak.Get();
                              if (!slice) return;
                              Managers::VibrationManager::StopAllHaptics();
                              slice->InvokeSliceGot(slice->_money);
                              slice->_delayTween = TweenWrapper(
                                  RealTime(engine::Tween::DelayedCall(slice->gameObject(), slice->_timing.hold,
                                                                      [weak] {
                                                                        Slice* s = weak.Get();
                                                                        if (!s) return;
                                                                        s->MyReset();
                                                                        // Waits as long as the tweens of MyReset take, so
                                                                        // the callback comes when the slice is back on the
                                                                        // wheel.
                                                                        s->_delayTween = TweenWrapper(
                                                                            RealTime(engine::Tween::DelayedCall(
                                                                                s->gameObject(), s->_timing.reset,
                                                                                [weak] {
                                                                                  if (Slice* done = weak.Get();
                                                                                      done && done->onFinishedAction)
                                                                                    done->onFinishedAction();
                                                                                })),
                                                                            &s->gameObject());
                                                                      })),
                                  &slice->gameObject());
                            })),
                            &self);
}

// Relies on the position and rotation recorded by OnSelected; before the first selection both are
// zero, and the slice would move to the world origin.
void Slice::MyReset() {
  engine::GameObject& self = gameObject();
  _scaleTween = TweenWrapper(RealTime(engine::Tween::Scale(self, engine::Vector3(1.0f), _timing.reset)), &self);
  _rotateTween = TweenWrapper(RealTime(engine::Tween::Rotate(self, _beforeRot, _timing.reset)), &self);
  _moveTween = TweenWrapper(RealTime(engine::Tween::Move(self, _beforePos, _timing.reset)), &self);
}

void MainSlice::HideMoney() {
  if (engine::Text* text = _text.Get()) text->gameObject().SetActive(false);
  if (engine::GameObject* obj = _obj.Get()) obj->SetActive(false);
  // Marks the slice as the item, so the tweened presentation, which raises _money, also reports -1
  // instead of a sum.
  _money = RewardedItemPrize;
}

void MainSlice::SetRewObject(engine::GameObject& rewardedObject) {
  HideMoney();
  engine::GameObject* obj = _obj.Get();
  // The item goes beside the money object, not under it, because HideMoney has just switched that
  // object off and a child would stay invisible. Without a money object it hangs under the slice
  // itself.
  engine::Transform* parent = obj ? obj->transform().parent() : &transform();
  // The engine copies no live tree: the slice holds its own object standing for
  // the item, named and placed as the mini-game's.
  engine::GameObject& shown = world().CreateObject(rewardedObject.name(), parent);
  shown.transform().SetLocalPosition(rewardedObject.transform().localPosition());
  shown.SetActive(true);
  _shownObject = &shown;
}

void MainSlice::SetRewObject(const std::string& sprite) {
  HideMoney();
  engine::SpriteRenderer* image = _objImage.Get();
  if (!image) return;
  // Must come after HideMoney: if this parent is the money object, it has just been switched off
  // and the sprite would not show.
  if (engine::Transform* parent = image->transform().parent()) parent->gameObject().SetActive(true);
  image->sprite = sprite;
}

void MainSlice::OnSelected(std::function<void()> onFinished) {
  // Without the animation flag the main slice is presented like an ordinary one.
  if (!_playSelectedAnimNotTween) {
    Slice::OnSelected(std::move(onFinished));
    return;
  }
  onFinishedAction = std::move(onFinished);
  // Listens before the trigger is set, so the end of the animation cannot be missed. The finishing
  // callback depends on this event.
  if (auto* relay = animEventTriggerDetector.Get()) relay->AnimEventOccured.Add(this, &MainSlice::OnAnimEvent);
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Play");
}

void MainSlice::OnAnimEvent(const std::string& name) {
  if (name != "Finished") return;
  // Listens for one presentation at a time; a listener left here would report the prize twice
  // after the next win.
  if (auto* relay = animEventTriggerDetector.Get()) relay->AnimEventOccured.Remove(this, &MainSlice::OnAnimEvent);
  Managers::VibrationManager::StopAllHaptics();
  // The animated path reports the rewarded item whatever _money holds.
  InvokeSliceGot(RewardedItemPrize);
  engine::Weak<MainSlice> weak(this);
  // Leaves the result on screen for a moment, 1 s by default, before the wheel is told that the
  // presentation is over.
  _finishDelay = TweenWrapper(RealTime(engine::Tween::DelayedCall(gameObject(), _timing.afterAnimation,
                                                                  [weak] {
                                                                    if (MainSlice* slice = weak.Get();
                                                                        slice && slice->onFinishedAction)
                                                                      slice->onFinishedAction();
                                                                  })),
                              &gameObject());
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune
