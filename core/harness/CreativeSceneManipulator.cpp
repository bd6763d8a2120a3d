/*
 * Runs the linked GameDataManager's Initialize when the component awakes; without a live manager
 * it logs an error and prepares nothing.
 */
#include "core/harness/CreativeSceneManipulator.h"

#include "core/gamedata/GameDataManager.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::Harness {

void CreativeSceneManipulator::Awake() {
  if (Managers::GameDataManager* data = GameDataManager.Get())
    data->Initialize();
  else
    engine::Debug::LogError("CreativeSceneManipulator: no GameDataManager is set; saved data is not prepared");
}

}  // namespace MiniGameSystem::Harness
