#include "services/analytics/InGameAnalyticsProvider.h"

#include <any>
#include <optional>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/TypeRegistry.h"

namespace AnalyticBindings {

int InGameAnalyticsProvider::_lastLevelIndex = -1;

namespace {

[[maybe_unused]] const int resetRegistered =
    engine::StaticReset::Register([] { InGameAnalyticsProvider::ResetStatics(); });

struct CurrentLevel {
  std::optional<int> index;
  std::string tag;
};

template <typename T>
std::optional<T> Read(const engine::TypeInfo& type, std::string_view property) {
  const engine::PropertyInfo* info = type.FindProperty(property);
  if (!info || !info->get) return std::nullopt;
  const std::any value = info->get();
  if (const T* typed = std::any_cast<T>(&value)) return *typed;
  return std::nullopt;
}

// None while the level manager is missing or has no session.
std::optional<CurrentLevel> ReadCurrentLevel() {
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(InGameAnalyticsProvider::LevelManagerTypeName);
  if (!type) return std::nullopt;
  if (!Read<bool>(*type, InGameAnalyticsProvider::HasSessionProperty).value_or(false)) return std::nullopt;

  CurrentLevel level;
  level.index = Read<int>(*type, InGameAnalyticsProvider::CurrentLevelIndexProperty);
  if (!level.index)
    engine::Debug::LogError(
        "InGameAnalyticsProvider: the level manager's CurrentLevelIndex is not an int; "
        "\"LevelIndex\" is left out");
  if (auto tag = Read<std::string>(*type, InGameAnalyticsProvider::CurrentLevelIDProperty))
    level.tag = std::move(*tag);
  else
    engine::Debug::LogError(
        "InGameAnalyticsProvider: the level manager's CurrentLevelID is not a string; "
        "\"LevelTag\" is left out");
  return level;
}

}  // namespace

Zembrio::Orvelle::AnalyticsParameters InGameAnalyticsProvider::GetGameProgressTracingParameters() {
  Zembrio::Orvelle::AnalyticsParameters parameters;
  // "TriggerAction", the control last touched, joins once touch tracking exists.
  const auto level = ReadCurrentLevel();
  if (level && level->index) parameters["LevelIndex"] = *level->index;
  parameters["PrevOppLevelIndex"] = _lastLevelIndex;
  if (level && !level->tag.empty()) parameters["LevelTag"] = level->tag;
  return parameters;
}

void InGameAnalyticsProvider::ResetStatics() { _lastLevelIndex = -1; }

void InGameAnalyticsProvider::UpdateLastLevelIndex() {
  if (const auto level = ReadCurrentLevel(); level && level->index) _lastLevelIndex = *level->index;
}

}  // namespace AnalyticBindings
