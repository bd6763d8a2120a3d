/*
 * Removes its own object by chaining component calls: Awake disables the component and subscribes,
 * the main-scene signal enables it, and Start launches the routine that destroys the object.
 */
#include "services/boot/DestroyAfterMainSceneLoad.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/OrvelleInitializer.h"

namespace Zembrio::Orvelle {

void DestroyAfterMainSceneLoad::Awake() {
  // Disabled first, so that the replaying add can enable it at once.
  SetEnabled(false);
  OrvelleInitializer::MainSceneLoaded.Add(this, &DestroyAfterMainSceneLoad::OnMainSceneLoaded);
}

void DestroyAfterMainSceneLoad::OnDestroy() {
  // Pairs with the Add in Awake; without it the event would keep a pointer to a destroyed
  // component.
  OrvelleInitializer::MainSceneLoaded.Remove(this, &DestroyAfterMainSceneLoad::OnMainSceneLoaded);
}

void DestroyAfterMainSceneLoad::OnMainSceneLoaded() { SetEnabled(true); }

void DestroyAfterMainSceneLoad::Start() { StartCoroutine(DestroyAtEndOfFrame()); }

engine::Routine DestroyAfterMainSceneLoad::DestroyAtEndOfFrame() {
  co_await engine::WaitEndOfFrame{};
  engine::World::Current().Destroy(&gameObject());
}

}  // namespace Zembrio::Orvelle
