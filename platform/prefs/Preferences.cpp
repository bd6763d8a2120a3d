/*
 * Looks up the current world's PrefStore on each call, creating a memory-backed one when absent,
 * and passes replacements to the world.
 */
#include "platform/prefs/Preferences.h"

#include "platform/engine/World.h"

namespace engine {

PrefStore& Preferences::Store() {
  World& world = World::Current();
  if (PrefStore* store = world.TryGet<PrefStore>()) return *store;
  return world.Install(std::make_unique<PrefStore>());
}

PrefStore& Preferences::Install(std::unique_ptr<PrefStore> store) { return World::Current().Install(std::move(store)); }

}  // namespace engine
