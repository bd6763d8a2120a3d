/*
 * Turns trigger and state pairs into an animator controller in which each distinct state is added
 * once, while each pair brings its own transition.
 */
#include "minigames/stage_based/TriggerStates.h"

#include <set>

namespace MiniGames::StageBased {

std::shared_ptr<engine::AnimatorController> TriggerStates(
    std::string name, const std::vector<std::pair<std::string, std::string>>& triggerToState,
    const std::vector<std::string>& floats) {
  auto controller = std::make_shared<engine::AnimatorController>(std::move(name));
  controller->AddState({"Idle", "", 1.0f, {}, true});
  controller->SetDefaultState("Idle");
  for (const std::string& parameter : floats) controller->AddFloat(parameter);
  std::set<std::string> states{"Idle"};
  for (const auto& [trigger, state] : triggerToState) {
    controller->AddTrigger(trigger);
    // The insert reports false for a name already seen: two triggers leading to "Open" share one
    // state and still get a transition each.
    if (states.insert(state).second) controller->AddState({state, "", 1.0f, {}, true});
    controller->AddTransition({"", state, {engine::AnimatorCondition::Trigger(trigger)}});
  }
  return controller;
}

}  // namespace MiniGames::StageBased
