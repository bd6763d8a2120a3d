#include "debug_console/bind/ConsoleBindings.h"

#include <mutex>

namespace com::Quorvane::InGameConsole {

namespace {
// Function statics: registrations run during static initialisation, in any order of files.
std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}
std::vector<CommandRegistration>& Registrations() {
  static std::vector<CommandRegistration> registrations;
  return registrations;
}
}  // namespace

int ConsoleCommandRegistry::Register(CommandRegistration registration) {
  std::lock_guard lock(RegistryMutex());
  Registrations().push_back(std::move(registration));
  return static_cast<int>(Registrations().size());
}

std::vector<CommandRegistration> ConsoleCommandRegistry::Snapshot() {
  std::lock_guard lock(RegistryMutex());
  return Registrations();
}

}  // namespace com::Quorvane::InGameConsole
