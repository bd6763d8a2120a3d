/*
 * Prefixes messages with "Orvelle" and passes them to the engine log; errors are compiled in
 * regardless, plain messages only when ZB_OV_LOGS is defined.
 */
#include "services/utilities/OrvelleLogger.h"

#include "platform/engine/Log.h"

namespace Zembrio::Orvelle {

void OrvelleLogger::LogError(std::string_view message) {
  engine::Debug::LogError(fmt::format("Orvelle -> {}", message));
}

// The label sits before the arrow: "Ads" and "failed" give "Orvelle - Ads -> failed".
void OrvelleLogger::LogError(std::string_view label, std::string_view message) {
  engine::Debug::LogError(fmt::format("Orvelle - {} -> {}", label, message));
}

#ifdef ZB_OV_LOGS
void OrvelleLogger::Log(std::string_view message) { engine::Debug::Log(fmt::format("Orvelle -> {}", message)); }

void OrvelleLogger::Log(std::string_view label, std::string_view message) {
  engine::Debug::Log(fmt::format("Orvelle - {} -> {}", label, message));
}
#endif

}  // namespace Zembrio::Orvelle
