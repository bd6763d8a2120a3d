#pragma once
// The app's cloud platform on this machine: its dependencies are always there,
// and crash reports are appended to a log file in the data directory.
#include <filesystem>

namespace engine {
class World;
}

namespace Zembrio::Orvelle {

inline constexpr const char* CrashLogFileName = "crash.log";

// Run after the World is created and before the services start.
void ConnectLocalCloud(engine::World& world, const std::filesystem::path& dataDirectory);

}  // namespace Zembrio::Orvelle
