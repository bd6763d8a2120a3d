/*
 * Points the given world's crash reporter at its log file: a data directory "data" gives
 * "data/crash.log".
 */
#include "services/cloud/LocalCloud.h"

#include "platform/engine/World.h"
#include "platform/sdk/cloud/CrashReporter.h"

namespace Zembrio::Orvelle {

void ConnectLocalCloud(engine::World& world, const std::filesystem::path& dataDirectory) {
  world.Get<engine::sdk::CrashReporter>().SetLogFile(dataDirectory / CrashLogFileName);
}

}  // namespace Zembrio::Orvelle
