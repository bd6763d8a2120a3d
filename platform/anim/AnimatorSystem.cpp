/*
 * Steps the enabled animators in list order while the list may change underneath: Add appends,
 * Remove only blanks a slot, and the blanks are erased once the pass is over.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/engine/World.h"

namespace engine {

void AnimatorSystem::TweenPhase() {
  const TimeState& time = _world.Time();
  // Animators enabled by an animation event wait for the next frame.
  const std::size_t count = _animators.size();
  // Indexed rather than iterated: an event fired from Advance can reach Add, and growing the
  // vector would invalidate iterators.
  for (std::size_t i = 0; i < count && i < _animators.size(); ++i) {
    Animator* animator = _animators[i].Get();
    if (!animator || !animator->IsActiveAndEnabled()) continue;
    animator->Advance(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime
                                                                               : time.deltaTime);
  }
  if (_removed) {
    std::erase_if(_animators, [](const Weak<Animator>& a) { return !a; });
    _removed = false;
  }
}

void AnimatorSystem::Add(Animator& animator) {
  for (const auto& a : _animators)
    if (a == &animator) return;
  _animators.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
  for (auto& a : _animators)
    if (a == &animator) {
      // Erasing here in the middle of a pass would shift later animators down one slot, and the
      // loop would skip one.
      a.Reset();
      _removed = true;
    }
}

std::size_t AnimatorSystem::Count() const {
  return static_cast<std::size_t>(
      std::count_if(_animators.begin(), _animators.end(), [](const auto& a) { return static_cast<bool>(a); }));
}

}  // namespace engine
