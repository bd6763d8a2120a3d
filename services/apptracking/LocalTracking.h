#pragma once
// The app's attribution settings on this machine: the attribution tokens, the
// ad-goal settings and the attribution the SDK stand-in answers with. Built
// in are local tokens that are plainly not real ("local-..."), so a local run
// sends every event with a token; a settings file replaces any of them.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/sdk/attribution/AttributionSdk.h"
#include "services/apptracking/AppTrackingManagerConfig.h"
#include "services/apptracking/OV_AppTrackingConfig.h"

namespace Zembrio::Orvelle {

class Orvelle;

struct LocalTrackingSettings {
  AppTrackingManagerConfig config;
  OV_AppTrackingConfig goals;
  engine::sdk::Attribution attribution;

  static LocalTrackingSettings Defaults();
  // {"AppTrackingManagerConfig": {"appToken": "...", ...}, "OV_AppTrackingConfig":
  // {"AdGoal1ID": "...", "InterstitialPoint": 10, "GoalThresholdArray": [...], ...},
  // "attribution": {"trackerToken": "...", "trackerName": "...", "adid": "..."}}:
  // what the file names replaces the default. A file that cannot be read or
  // has a value of the wrong kind logs an error naming the file and the key
  // (never a value) and gives the defaults.
  static std::optional<LocalTrackingSettings> FromJson(std::string_view json, std::string_view origin);
  static LocalTrackingSettings FromFile(const std::filesystem::path& path);
};

// The facade's two attribution assets, and the stand-in's attribution answer.
void ApplyLocalTracking(Orvelle& facade, const LocalTrackingSettings& settings);

}  // namespace Zembrio::Orvelle
