/*
 * Supplies tracking settings for local runs: built-in defaults, optionally overridden by a JSON
 * file, then applied to the facade and the attribution SDK. FromFile reads the text and FromJson
 * overlays its three sections on the defaults through small typed readers. A missing section or
 * key keeps its default, while a wrong type rejects the whole document, after which FromFile falls
 * back to the defaults.
 */
#include "services/apptracking/LocalTracking.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/OutsideJson.h"
#include "services/Orvelle.h"

namespace Zembrio::Orvelle {

namespace {

using Json = nlohmann::json;

// Reads typed fields of one section and remembers in ok whether any had the wrong type. It holds a
// reference and views, so the parsed document and the origin text must outlive it.
struct Reader {
  const Json& object;
  std::string_view origin;
  std::string_view section;
  bool ok = true;

  void Text(const char* key, std::string& into) {
    const auto it = object.find(key);
    // An absent key is no error: the target keeps the value it had, here the default.
    if (it == object.end()) return;
    if (!it->is_string()) return Fail(key, "text");
    into = it->get<std::string>();
  }
  void Int(const char* key, int& into) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    // The JSON type decides, not the value: 3 is accepted, while 3.0 is parsed as a floating-point
    // number and refused.
    if (!it->is_number_integer()) return Fail(key, "a whole number");
    into = it->get<int>();
  }
  void Ints(const char* key, std::vector<int>& into) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    // Filled on the side so that a bad element leaves the target untouched: [1, "2"] fails without
    // storing the 1. An empty list is valid and replaces the default list.
    std::vector<int> values;
    if (!it->is_array()) return Fail(key, "a list of whole numbers");
    for (const auto& value : *it) {
      if (!value.is_number_integer()) return Fail(key, "a list of whole numbers");
      values.push_back(value.get<int>());
    }
    into = std::move(values);
  }
  // Only records the failure. Reading goes on, so one pass logs every badly typed field of a
  // section.
  void Fail(const char* key, const char* kind) {
    engine::Debug::LogErrorFormat("Tracking settings {}: \"{}.{}\" is not {}", origin, section, key, kind);
    ok = false;
  }
};

// The section's object; absent is an empty one.
const Json* Section(const Json& root, const char* name, std::string_view origin) {
  // Static, because its address is returned; null is kept for a section of the wrong type.
  static const Json empty = Json::object();
  const auto it = root.find(name);
  if (it == root.end()) return &empty;
  if (it->is_object()) return &*it;
  engine::Debug::LogErrorFormat("Tracking settings {}: \"{}\" is not an object", origin, name);
  return nullptr;
}

}  // namespace

// Sets only the texts; the goal points and the threshold list keep what their type starts them
// with.
LocalTrackingSettings LocalTrackingSettings::Defaults() {
  LocalTrackingSettings settings;
  AppTrackingManagerConfig& c = settings.config;
  c.appToken = "local-app-token";
  c.interstitialEventId = "local-int-shown";
  c.interstitialOppEventId = "local-int-opp";
  c.rewardedEventId = "local-rv-shown";
  c.rewardedOppEventId = "local-rv-opp";
  c.ucsId = "local-consent";
  c.ltvGoal1Token = "local-ltv-goal-1";
  c.ltvGoal2Token = "local-ltv-goal-2";
  c.ltvGoal3Token = "local-ltv-goal-3";
  c.appEventsILRDToken = "local-ilrd";
  OV_AppTrackingConfig& g = settings.goals;
  g.AdGoal1ID = "local-ad-goal-1";
  g.AdGoal2ID = "local-ad-goal-2";
  g.AdGoal3ID = "local-ad-goal-3";
  g.RemoteConfigToken = "local-remote-config";
  settings.attribution = {"local-tracker", "Organic", "local-device-id"};
  return settings;
}

std::optional<LocalTrackingSettings> LocalTrackingSettings::FromJson(std::string_view json, std::string_view origin) {
  std::string why;
  const std::optional<Json> document = engine::sdk::ParseOutsideJson(json, why);
  if (!document || !document->is_object()) {
    // The reason is added only when parsing failed. Valid JSON of another kind, such as a list, is
    // reported without one.
    engine::Debug::LogErrorFormat("Tracking settings {} are not a JSON object{}", origin,
                                  document ? std::string() : " (" + why + ")");
    return std::nullopt;
  }
  const Json& parsed = *document;
  const Json* config = Section(parsed, "AppTrackingManagerConfig", origin);
  const Json* goals = Section(parsed, "OV_AppTrackingConfig", origin);
  const Json* attribution = Section(parsed, "attribution", origin);
  // Tested after all three lookups, so each section of the wrong type is logged before giving up.
  if (!config || !goals || !attribution) return std::nullopt;

  LocalTrackingSettings settings = Defaults();
  Reader c{*config, origin, "AppTrackingManagerConfig"};
  AppTrackingManagerConfig& tokens = settings.config;
  c.Text("appToken", tokens.appToken);
  c.Text("interstitialEventId", tokens.interstitialEventId);
  c.Text("interstitialOppEventId", tokens.interstitialOppEventId);
  c.Text("rewardedEventId", tokens.rewardedEventId);
  c.Text("rewardedOppEventId", tokens.rewardedOppEventId);
  c.Text("ucsId", tokens.ucsId);
  c.Text("ltvGoal1Token", tokens.ltvGoal1Token);
  c.Text("ltvGoal2Token", tokens.ltvGoal2Token);
  c.Text("ltvGoal3Token", tokens.ltvGoal3Token);
  c.Text("appEventsILRDToken", tokens.appEventsILRDToken);
  Reader g{*goals, origin, "OV_AppTrackingConfig"};
  g.Text("AdGoal1ID", settings.goals.AdGoal1ID);
  g.Text("AdGoal2ID", settings.goals.AdGoal2ID);
  g.Text("AdGoal3ID", settings.goals.AdGoal3ID);
  g.Text("RemoteConfigToken", settings.goals.RemoteConfigToken);
  g.Int("InterstitialPoint", settings.goals.InterstitialPoint);
  g.Int("RewardedPoint", settings.goals.RewardedPoint);
  g.Ints("GoalThresholdArray", settings.goals.GoalThresholdArray);
  Reader a{*attribution, origin, "attribution"};
  a.Text("trackerToken", settings.attribution.trackerToken);
  a.Text("trackerName", settings.attribution.trackerName);
  a.Text("adid", settings.attribution.adid);
  // One wrong field discards everything, so a caller never gets a mix of file values and defaults
  // standing in for bad ones.
  if (!c.ok || !g.ok || !a.ok) return std::nullopt;
  return settings;
}

LocalTrackingSettings LocalTrackingSettings::FromFile(const std::filesystem::path& path) {
  std::string why;
  // The size limit is passed to the read, so an oversized file is meant to fail here, before
  // parsing.
  const std::optional<std::string> text =
      engine::ReadOwnFile(path, engine::sdk::OutsideJsonMaxBytes, why, engine::Links::Follow);
  if (!text) {
    engine::Debug::LogErrorFormat("Tracking settings {} cannot be read ({}); the local defaults are used",
                                  path.string(), why);
    return Defaults();
  }
  // FromJson has already logged the cause; the line below adds only the consequence.
  if (auto settings = FromJson(*text, path.string())) return std::move(*settings);
  engine::Debug::LogErrorFormat("Tracking settings {}: the local defaults are used", path.string());
  return Defaults();
}

// Call it before tracking starts: AppTrackingManager::Initialize keeps its own copy of the config
// it is given, so tokens replaced on the facade later do not reach it.
void ApplyLocalTracking(Orvelle& facade, const LocalTrackingSettings& settings) {
  facade.AppTrackingManagerConfig = settings.config;
  facade.OV_AppTrackingConfig = settings.goals;
  engine::sdk::AttributionSdk::Current().SetAttribution(settings.attribution);
}

}  // namespace Zembrio::Orvelle
