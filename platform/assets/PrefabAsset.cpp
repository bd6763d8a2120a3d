/*
 * Serves one builder in two ways: a single prototype, built on demand and reused until it is
 * destroyed, and a new instance for each Instantiate call.
 */
#include "platform/assets/PrefabAsset.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

PrefabAsset::PrefabAsset(World& world, std::string address, Prefab prefab)
    : _world(&world), _address(std::move(address)), _prefab(std::move(prefab)) {
  // Reads the members, because the parameters were already moved from in the initializer list.
  _name = _prefab.name.empty() ? _address : _prefab.name;
}

GameObject& PrefabAsset::prototype() {
  // An object whose destruction has begun counts as gone, so a fresh prototype is built.
  if (GameObject* built = _prototype.Get(); built && !built->IsBeingDestroyed()) return *built;
  GameObject& holder = _world->Get<AssetRegistry>().PrototypeHolder();
  // Built under the inactive holder: Awake and OnEnable wait for an activation that never comes.
  GameObject& root = _world->Instantiate(_prefab, &holder.transform(), false);
  _world->MoveToAssets(root);
  _prototype = &root;
  return root;
}

GameObject& PrefabAsset::Instantiate(Transform* parent, bool worldPositionStays) {
  return _world->Instantiate(_prefab, parent, worldPositionStays);
}

}  // namespace engine
