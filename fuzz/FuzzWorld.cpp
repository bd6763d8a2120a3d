/*
 * Creates the shared world and the scratch directory on first use and hands the same ones back on
 * later calls, through function statics whose initialisers run once per process.
 */
#include "fuzz/FuzzWorld.h"

#include <unistd.h>

#include <fmt/format.h>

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

const std::filesystem::path& ScratchDirectory() {
  static const std::filesystem::path directory = [] {
    std::error_code ec;
    // With the error code, a missing /dev/shm counts as false instead of throwing.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    // The process id keeps parallel runs out of each other's files.
    auto path = base / fmt::format("clinic-fuzz-{}", ::getpid());
    std::filesystem::create_directories(path);
    return path;
  }();
  return directory;
}

}  // namespace clinic::fuzz
