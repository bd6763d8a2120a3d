/*
 * Component calls that need the world: enabling, and routines, which the world's scheduler runs
 * with the component as owner. They reach the world through the game object, so the component must
 * be attached first.
 */
#include "platform/engine/Component.h"

#include <atomic>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

// Ids run 0, 1, 2 and so on, because ComponentClass uses them as indices into its offset table.
std::uint32_t detail::NextQueryTypeId() {
  static std::atomic<std::uint32_t> next{0};
  return next++;
}

Component::~Component() = default;

World& Component::world() const { return _gameObject->world(); }
const std::string& Component::name() const { return _gameObject->name(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // Stored before the world is told, so callbacks it runs see the new value.
  _enabled = enabled;
  world().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  // The enabled flag is not looked at: a disabled component on an active object can still start
  // routines.
  if (!_gameObject->activeInHierarchy() || _destroying) {
    Debug::LogWarning("Routine couldn't be started because the game object '" + name() + "' is inactive!");
    return {};
  }
  return world().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { world().Routines().Stop(handle); }

void Component::StopAllCoroutines() { world().Routines().StopAll(this); }

}  // namespace engine
