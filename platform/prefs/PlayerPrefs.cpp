/*
 * Finds the current world's PrefStore, installing a memory-backed one if there is none, and lets a
 * caller install its own.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/engine/World.h"

namespace engine {

PrefStore& PlayerPrefs::Store() {
  World& world = World::Current();
  if (PrefStore* store = world.TryGet<PrefStore>()) return *store;
  return world.Install(std::make_unique<PrefStore>());
}

PrefStore& PlayerPrefs::Install(std::unique_ptr<PrefStore> store) { return World::Current().Install(std::move(store)); }

}  // namespace engine
