#pragma once
// The content of a second-chance popup: a countdown played by its animator, a
// watch-ad button and a no-thanks button. It only shows the choice and reports
// it through its two events; the mini-game acts on it.
#include <string>

#include "core/animation/AnimEventTriggerDetector.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace engine {
class GameObject;
}

class RewardedOptionPopupVariantUI : public engine::Component {
 public:
  static constexpr const char* NoVideoMessage = "No video available!";
  static constexpr const char* NoChoiceError =
      "Something is wrong with the output of the rewarded screen, LET ODRIM KNOW";

  // ---- set with the template ----
  // Triggers "WithDelay", "WithoutDelay", "Close"; its clips carry the countdown.
  engine::Weak<engine::Animator> _animator;
  // The watch-ad button, in both modes.
  engine::Weak<engine::Button> _retryButton;
  engine::Weak<engine::Button> _noThanksButton;
  engine::Weak<MiniGameSystem::Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

  // The player asked for the ad.
  engine::Event<> RetryButtonClicked;
  // The player declined, or the countdown ran out; raised once the closing animation ended.
  engine::Event<> NoThanksButtonClicked;

  RewardedOptionPopupVariantUI() : Component(NoUpdates{}) {}

  // 0: nothing chosen yet; 1: no thanks.
  int SelectedOption() const { return _selectedOption; }

  // Arms the buttons' listeners with the buttons off until the opening animation ends.
  virtual void Initialize();
  virtual void SendRewButtonEvent();
  virtual void SendNoThanksButtonEvent();

  void OnAnimEventOccured(const std::string& name);
  void OnRetryButtonClicked();
  void OnNoThanksClicked();

 protected:
  // The show-and-hide the two variants share: the main object, then its holder.
  static void SetShown(engine::GameObject* main, engine::GameObject* parent, bool shown);
  // The parent of this component's object.
  engine::GameObject* HolderObject() const;
  // "m_LevelDuration" from the gameplay clock, with progress tracing.
  static void SendChoiceEvent(const std::string& eventName);

 private:
  void SetButtonsEnabled(bool enabled);
  void Listen(bool listen);
  static void ShowNoVideoToast();

  int _selectedOption = 0;
};
