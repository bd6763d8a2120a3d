/*
 * Builds an animator controller from a name and a list of triggers, adding a parameter, clip,
 * state and transition for each trigger beside the default Idle state. States carry the bare
 * trigger name and clips the prefixed one: name "Cat" with trigger "Wave" gives state "Wave" on
 * clip "CatWave".
 */
#include "minigames/common/TriggerAnimator.h"

#include "minigames/common/TemplateBuilder.h"

namespace MiniGames::Common {

std::shared_ptr<engine::AnimatorController> TriggerController(const std::string& name,
                                                              const std::vector<std::string>& triggers,
                                                              float clipLength,
                                                              const std::vector<std::string>& floats) {
  auto controller = std::make_shared<engine::AnimatorController>(name);
  controller->AddClip(Clip(name + "Idle", clipLength)).AddState(LoopState("Idle", name + "Idle"));
  controller->SetDefaultState("Idle");
  for (const std::string& trigger : triggers) {
    controller->AddTrigger(trigger);
    controller->AddClip(Clip(name + trigger, clipLength)).AddState(OnceState(trigger, name + trigger));
    // The empty source name stands for any state, so a trigger can also interrupt another
    // trigger's state.
    controller->AddTransition({"", trigger, {engine::AnimatorCondition::Trigger(trigger)}});
  }
  for (const std::string& parameter : floats) controller->AddFloat(parameter, 0.0f);
  return controller;
}

}  // namespace MiniGames::Common
