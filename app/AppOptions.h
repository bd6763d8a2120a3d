#pragma once
// The game's command line.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace clinic {

struct AppOptions {
  std::string dataDir;           // saves, caches and logs
  std::string remoteConfig;      // what a fetch answers; empty: nothing answers
  std::string remoteConfigUrl;   // wins over the file when both are given
  std::string adSettings;        // ad units and the ad stand-in's behaviour; empty: local defaults
  std::string trackingSettings;  // attribution tokens and the stand-in's attribution; empty: local defaults
  std::string countryServices;   // the IP-country services; empty: no lookup
  std::string streamingAssets;   // files shipped beside the game (the pixel page); empty: no pixel page
  std::string deepLink;          // the link the game is opened with
  std::uint64_t seed = 1;
  std::optional<long long> frames;
  std::optional<double> seconds;
  bool realtime = false;
  std::string logLevel = "info";
  bool autoplay = false;            // play every level with the scripted players
  std::optional<int> levels;        // stop after this many completed levels
  bool declineRewardedAds = false;  // the scripted player refuses rewarded offers
  std::string play;                 // one mini-game or micro game alone, by name, through the harness
  int variant = 0;                  // the variant of that mini-game
  std::string advertisingId;        // what the attribution stand-in answers; empty: unknown
  // The player's privacy consent as the ad SDK knows it: "given" (in an earlier
  // run), "declined" (the dialog applies and is declined), "not-asked" (it does not apply).
  std::string consent = "not-asked";
  std::optional<double> pauseAt;      // seconds of game time when a scripted run pauses
  std::optional<double> resumeAfter;  // and how many seconds of wall clock pass before it returns
  std::string resourceDir;            // text resources ("InGameConsole/Config" and the like)
  std::string shippedDataDir;         // the files shipped with the game; empty when none were found
  bool quiet = false;                 // no log lines, only the run's summary
  // The wall clock's reading at the first frame; it then moves with the frames,
  // so a run is the same every time. Unset: the system's clock.
  std::optional<std::chrono::system_clock::time_point> startTime;
};

// "2026-01-01T12:00:00Z" or seconds since 1970 (UTC); nothing for anything else.
std::optional<std::chrono::system_clock::time_point> ParseStartTime(std::string_view text);

// Parses argv; returns the exit code to stop with (help, bad arguments) or nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options);

// The shipped remote configuration, under the shipped data directory: the
// configuration fetches answer when the command line names none.
inline constexpr const char* ShippedRemoteConfig = "remote-config.json";

// The default data directory: $XDG_DATA_HOME/clinic or ~/.local/share/clinic.
std::string DefaultDataDir();

}  // namespace clinic
