#pragma once
// The nurse: she walks in and greets, replies to each answer in her text
// bubble while she talks, and at the last answer ends happy or sad.
#include <functional>
#include <string>
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/nurse_interview/NurseInterviewSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts {

class NurseBehaviour : public engine::Component, public NurseSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view GreetingTrigger = "Greeting";
  static constexpr std::string_view IdleTrigger = "Idle";
  static constexpr std::string_view TalkingTriggerPrefix = "Talking_";
  static constexpr std::string_view HappyTrigger = "Happy";
  static constexpr std::string_view SadTrigger = "Sad";
  static constexpr float BubbleSeconds = 0.15f;

  // "Talking_<order>", the phase order in decimal.
  static std::string TalkingTrigger(int order);

  NurseBehaviour() : Component(NoUpdates{}) {}

  engine::Weak<engine::Animator> _animator;
  engine::Weak<engine::Text> _nurseText;
  engine::Weak<engine::GameObject> _nurseTextParent;
  ButtonInfo _buttonInfo;
  engine::Vector3 _textParentScale{1.0f, 1.0f, 1.0f};

  void InitNurse(std::function<void()> onComplete);
  void OnInteraction(const ButtonInfo& info, int order, std::function<void()> onComplete, bool isLast);
  void FinishAnim(const ButtonInfo& info);
  // The bubble opens, stays _textWaitTime, closes; then `onComplete`.
  void TextAnim(std::function<void()> onComplete);

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Trigger(std::string_view name);
};

}  // namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts
