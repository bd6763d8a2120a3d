/*
 * Turns the command line into an AppOptions value. ParseOptions fills in defaults, binds options
 * to fields of the struct, lets CLI11 parse argv, then settles what depends on several options at
 * once. The validators read an argument's text before it is converted, so a bad value ends the
 * parse with a message instead of reaching the run as another number. ParseStartTime serves both
 * as the check on --start-time and as its conversion afterwards. A default must be in its field
 * before the option is added, because the help text captures it there.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "app/ShippedData.h"

namespace clinic {

namespace {

// A run is at most a year of frames at 60 per second: far past any real run, and
// far from where a frame count or its conversion from seconds would overflow.
constexpr long long MaxSeconds = 365LL * 24 * 60 * 60;
constexpr long long MaxFrames = MaxSeconds * 60;

// Checked on the text, before the conversion that would clamp or wrap it.
const CLI::Validator FrameCount(
    [](std::string& text) -> std::string {
      long long frames = -1;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
      // from_chars stops at the first character it cannot use, so "12x" gives 12 with end before
      // the x; comparing end with the end of the text rejects it. Empty text fails through ec, and
      // "-5" parses but falls to the range test.
      if (ec != std::errc() || end != text.data() + text.size() || frames < 0 || frames > MaxFrames)
        return fmt::format("must be a whole number of frames from 0 to {}", MaxFrames);
      return {};
    },
    "FRAMES");

// Decimal digits with at most one point: no sign, exponent, hexadecimal or "inf".
bool IsPlainDecimal(std::string_view text) {
  bool digit = false;
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c == '.' && !point)
      point = true;
    else
      return false;
  }
  // At least one digit is required, so "." and empty text fail while "5." and ".5" pass.
  return digit;
}

const CLI::Validator SecondCount(
    [](std::string& text) -> std::string {
      char* end = nullptr;
      // strtod alone would also take "1e3", "0x10", "inf" and leading spaces, so it runs only on
      // plain decimals. For other text end stays null and seconds is -1, and the test below
      // refuses it.
      const double seconds = IsPlainDecimal(text) ? std::strtod(text.c_str(), &end) : -1;
      if (end != text.c_str() + text.size() || !(seconds >= 0 && seconds <= MaxSeconds))
        return fmt::format("must be a decimal number of seconds from 0 to {}", MaxSeconds);
      return {};
    },
    "SECONDS");

const CLI::Validator SeedNumber(
    [](std::string& text) -> std::string {
      std::uint64_t seed = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
      // The digit test allows a point, so the point is refused separately. One above the limit,
      // 18446744073709551616, sets ec to out of range instead of wrapping to 0.
      if (!IsPlainDecimal(text) || text.find('.') != std::string::npos || ec != std::errc() ||
          end != text.data() + text.size())
        return "must be a whole decimal number from 0 to 18446744073709551615";
      return {};
    },
    "SEED");

const CLI::Validator StartTime(
    [](std::string& text) -> std::string {
      if (!ParseStartTime(text)) return "must be a UTC time as 2026-01-01T12:00:00Z or whole seconds since 1970";
      return {};
    },
    "TIME");

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The digits of text[at, at + n) as a number, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t n) {
  // substr shortens a part that runs past the end, which the size test then catches. It throws
  // when at lies beyond the text, so the caller checks the length first.
  const std::string_view part = text.substr(at, n);
  int value = -1;
  if (part.size() != n || !AllDigits(part)) return -1;
  std::from_chars(part.data(), part.data() + part.size(), value);
  return value;
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> ParseStartTime(std::string_view text) {
  using namespace std::chrono;
  // No later than year 9999: the saved dates have four digits.
  constexpr long long MaxSeconds = 253402300799LL;
  // Digits alone are taken as seconds, so "2026" means 00:33:46 on 1 January 1970 and not the
  // year.
  if (AllDigits(text)) {
    long long seconds = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec != std::errc() || end != text.data() + text.size() || seconds > MaxSeconds) return std::nullopt;
    return system_clock::time_point(duration_cast<system_clock::duration>(std::chrono::seconds(seconds)));
  }
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
      text[19] != 'Z')
    return std::nullopt;
  const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  const int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Digits gives -1 for a field with anything but digits, which the lower bounds refuse in the
  // year and the time. date.ok() knows month lengths and leap years, so 2026-02-29 fails and
  // 2028-02-29 passes; a leap second written as :60 is refused.
  if (y < 1970 || !date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the result would be "/clinic" at
  // the root of the file system.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/clinic";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/clinic";
  return ".clinic";
}

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& o) {
  CLI::App cli{"clinic: the hospital mini-game collection, run headless"};
  o.dataDir = DefaultDataDir();
  cli.add_option("--data-dir", o.dataDir, "Directory for saves, caches and logs")->capture_default_str();
  cli.add_option("--remote-config", o.remoteConfig,
                 "JSON object of remote key to string value that a fetch answers (default: the configuration "
                 "shipped with the game; none: nothing answers)");
  cli.add_option("--remote-config-url", o.remoteConfigUrl,
                 "HTTP address that answers a fetch with the same JSON object (wins over --remote-config)");
  cli.add_option("--ad-settings", o.adSettings, "JSON file of the ad units and how the local ads behave");
  cli.add_option("--tracking-settings", o.trackingSettings,
                 "JSON file of the attribution tokens, ad goals and the attribution the local SDK answers");
  cli.add_option("--country-services", o.countryServices,
                 "JSON list of the IP-country services to ask, [{\"url\": ..., \"field\": ...}]");
  cli.add_option("--streaming-assets", o.streamingAssets,
                 "Directory of the files shipped with the game; its localpixel.html runs as the pixel page");
  cli.add_option("--deep-link", o.deepLink, "The link the game is opened with");
  cli.add_option("--seed", o.seed, "Seed of the random generator")->check(SeedNumber)->capture_default_str();
  auto* frames = cli.add_option("--frames", o.frames, "Stop after this many frames (default 600)")->check(FrameCount);
  // Giving both --frames and --seconds is a parse error, so at most one of them sets the cap.
  cli.add_option("--seconds", o.seconds, "Stop after this many seconds of frames at 60 per second")
      ->check(SecondCount)
      ->excludes(frames);
  cli.add_flag("--autoplay", o.autoplay, "Play every level with the scripted players, through touches");
  cli.add_option("--levels", o.levels,
                 "Stop after this many completed levels (no cap on frames unless --frames or --seconds sets one)")
      ->check(CLI::PositiveNumber);
  cli.add_flag("--quiet", o.quiet, "No log lines; the summary of the run is still printed");
  auto* play = cli.add_option("--play", o.play,
                              "Play one mini-game (BugTherapy, AsistTheSurgeon, ...) or micro game alone, by its "
                              "name, through the harness; the run ends when it has been removed");
  cli.add_option("--variant", o.variant, "The variant of the --play mini-game (0 is the first)")
      ->check(CLI::NonNegativeNumber)
      ->needs(play)
      ->capture_default_str();
  cli.add_flag("--decline-ads", o.declineRewardedAds, "The scripted player declines rewarded offers");
  auto* pauseAt = cli.add_option("--pause-at", o.pauseAt,
                                 "Pause the game at this many seconds of game time, as the phone's pause does")
                      ->check(SecondCount);
  cli.add_option("--resume-after", o.resumeAfter, "Return from the --pause-at pause this many seconds later")
      ->check(SecondCount)
      ->needs(pauseAt);
  // Looked up by name, so this must follow the statement that adds --resume-after. With the needs
  // above, it makes the two options valid only as a pair.
  pauseAt->needs("--resume-after");
  cli.add_option("--consent", o.consent,
                 "The player's privacy consent: given (in an earlier run), declined (the consent dialog applies "
                 "and is declined) or not-asked (the dialog does not apply here)")
      ->check(CLI::IsMember({"given", "declined", "not-asked"}))
      ->capture_default_str();
  cli.add_option(
      "--advertising-id", o.advertisingId,
      "Advertising identifier the attribution stand-in answers; an allow-listed one opens the debug console");
  // Found before --resources is added, so that its help shows the shipped directory; an explicit
  // --resources then replaces it.
  const std::optional<std::filesystem::path> shipped = ShippedDataDir();
  if (shipped) {
    o.shippedDataDir = shipped->string();
    o.resourceDir = (*shipped / "resources").string();
  }
  cli.add_option("--resources", o.resourceDir, "Directory of the text resources")->capture_default_str();
  std::string startTime;
  cli.add_option("--start-time", startTime,
                 "The wall clock's time at the first frame, as 2026-01-01T12:00:00Z or seconds since 1970; it then "
                 "moves with the frames, so the same seed plays the same run")
      ->check(StartTime);
  cli.add_flag("--realtime", o.realtime, "Pace frames at 60 per second instead of as fast as possible");
  cli.add_option("--log-level", o.logLevel, "error, warning or info")
      ->check(CLI::IsMember({"error", "warning", "info"}))
      ->capture_default_str();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help arrives here as an exception too: exit prints the help or the error and returns the
    // matching code, 0 for help.
    return cli.exit(e);
  }
  if (!startTime.empty()) o.startTime = ParseStartTime(startTime);
  // The word none is taken before any file lookup, so a file of that name has to be given as
  // ./none. It clears only the file; a --remote-config-url stays in force.
  if (o.remoteConfig == "none") {
    o.remoteConfig.clear();
  } else if (o.remoteConfig.empty() && o.remoteConfigUrl.empty() && shipped) {
    // With the error code, a missing file gives false instead of an exception, and remoteConfig
    // stays empty.
    std::error_code error;
    if (const auto file = *shipped / ShippedRemoteConfig; std::filesystem::is_regular_file(file, error))
      o.remoteConfig = file.string();
  }
  return std::nullopt;
}

}  // namespace clinic
