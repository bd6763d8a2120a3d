#pragma once
// One slice of a wheel: its prize (-1 for the rewarded item) and the way it is
// presented as the win. The main slice of the mega wheel can show the rewarded
// item in place of money and presents it with an animation.
#include <functional>
#include <string>

#include "core/animation/AnimEventTriggerDetector.h"
#include "core/utilities/TweenWrapper.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune {

// Real-time seconds of the presentation.
struct SliceTiming {
  float present = 0.5f;
  float hold = 0.5f;
  float reset = 0.5f;
  float afterAnimation = 1.0f;  // the main slice's animated presentation
  float scale = 1.4f;
};

class Slice : public engine::Component {
 public:
  static constexpr int RewardedItemPrize = -1;

  engine::Event<int> SliceGot;  // the prize

  // ---- set with the template ----
  int _money = 0;
  engine::Weak<engine::GameObject> _obj;
  engine::Weak<engine::SpriteRenderer> _objImage;
  engine::Weak<engine::Text> _text;
  engine::Vector3 _presentPosition{0.0f, 2.0f, -10.0f};
  SliceTiming _timing;

  Slice() : Component(NoUpdates{}) {}

  int Money() const { return _money; }
  virtual void OnSelected(std::function<void()> onFinished);
  void MyReset();
  void InvokeSliceGot(int prize) { SliceGot.Raise(prize); }

 protected:
  void CancelTweens();
  std::function<void()> onFinishedAction;

 private:
  engine::Vector3 _beforePos{0.0f};
  engine::Vector3 _beforeRot{0.0f};
  Utilities::TweenWrapper _moveTween, _scaleTween, _rotateTween, _delayTween;
};

class MainSlice : public Slice {
 public:
  // ---- set with the template ----
  bool _playSelectedAnimNotTween = false;
  engine::Weak<engine::Animator> _animator;
  engine::Weak<Utilities::AnimEventTriggerDetector> animEventTriggerDetector;

  // Shows a rewarded item (its 3D object, or its sprite) in place of the money.
  void SetRewObject(engine::GameObject& rewardedObject);
  void SetRewObject(const std::string& sprite);
  engine::GameObject* ShownObject() const { return _shownObject.Get(); }

  void OnSelected(std::function<void()> onFinished) override;

 private:
  void OnAnimEvent(const std::string& name);
  void HideMoney();

  engine::Weak<engine::GameObject> _shownObject;
  Utilities::TweenWrapper _finishDelay;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune
