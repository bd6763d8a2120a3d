#include "fuzz/FuzzWorld.h"

#include "platform/engine/World.h"
#include "services/cloud/CloudAppManager.h"
#include "services/remoteconfig/CloudRCManager.h"

namespace clinic::fuzz {

engine::World& RemoteConfigWorld() {
  static engine::World* world = [] {
    auto* created = new engine::World();  // lives for the run: the services keep pointers into it
    Zembrio::Orvelle::CloudAppManager::Initialize();
    Zembrio::Orvelle::CloudRCManager::Initialize();
    created->StepFrames(2, 1.0f / 60.0f);
    return created;
  }();
  return *world;
}

}  // namespace clinic::fuzz
