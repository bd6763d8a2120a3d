#include "core/animation/AnimatorPlayback.h"

#include "platform/engine/Log.h"

namespace MiniGameSystem::Utilities::AnimatorPlayback {

bool Start(std::string_view caller, std::string_view stateName, engine::Animator* animator,
           std::string_view speedParameter, float speed, const std::function<void()>& finished,
           const std::function<void()>& percentage) {
  if (stateName.empty() || !animator || !animator->HasState(0, stateName)) {
    // An empty name means "no animation"; anything else missing is a set-up fault worth a line.
    if (!stateName.empty())
      engine::Debug::LogWarningFormat(
          "{}: no state '{}' on layer 0 of the animator on '{}'; reporting its end at once.", caller, stateName,
          animator ? animator->name() : std::string("(none)"));
    if (finished) finished();
    if (percentage) percentage();
    return false;
  }
  for (const auto& parameter : animator->parameters())
    if (parameter.name == speedParameter) animator->SetFloat(parameter.name, speed);
  animator->Play(stateName, 0, 0.0f);
  return true;
}

engine::Routine WaitForFraction(std::string stateName, engine::Weak<engine::Animator> target, float fraction,
                                std::function<void()> action) {
  co_await engine::WaitUntil{
      [&target, &stateName] { return !target || target->GetCurrentAnimatorStateInfo(0).IsName(stateName); }};
  if (!target) co_return;
  co_await engine::WaitSeconds{target->GetCurrentAnimatorStateInfo(0).length * fraction};
  // The animator's end usually means its screen is gone too, and the action would reach into it.
  if (target && action) action();
}

}  // namespace MiniGameSystem::Utilities::AnimatorPlayback
