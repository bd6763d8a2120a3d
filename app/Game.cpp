/*
 * Runs one game from its options to an exit code. RunGame creates the world, boots a Game in it
 * and steps it at a fixed 1/60 second until a signal, a result, a cap or a stall ends the loop,
 * then prints the summary. Boot takes the directory lock before it opens the saved values,
 * connects the local SDKs before it loads a scene, and goes either to the boot scene or to the
 * harness. Game keeps a copy of the last committed values and a change count, which lets Step
 * commit only when values differ.
 */
#include "app/Game.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "app/BootScene.h"
#include "app/GameTemplates.h"
#include "app/HarnessScene.h"
#include "app/MainScene.h"
#include "app/PauseControl.h"
#include "app/RunSummary.h"
#include "app/autoplay/Autoplay.h"
#include "debug_console/InGameConsole.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/assets/SceneManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePrefBackend.h"
#include "platform/sdk/Recorded.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "platform/sdk/consent/ConsentDialog.h"
#include "platform/sdk/links/ApplicationLinks.h"
#include "platform/sdk/webview/StreamingAssets.h"
#include "screens/micro_games/MicroGameTemplates.h"
#include "services/LocalServices.h"

namespace clinic {

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

// A run with nothing ending for this long has stalled: 20 minutes of game time.
constexpr long long StalledFrames = 20LL * 60 * 60;

// One status line on a terminal, rewritten in place as levels end: levels done
// (of those asked for), won, lost and the share won. Silent on a pipe and in CI.
class ProgressLine {
 public:
  explicit ProgressLine(std::optional<int> levelsAsked) : _asked(levelsAsked) {}

  static bool OnTerminal() {
    const char* ci = std::getenv("CI");
    return ::isatty(STDERR_FILENO) == 1 && !(ci && *ci);
  }
  void Show(int done, int won, int lost) {
    if (!_asked) return;
    const auto now = std::chrono::steady_clock::now();
    // A new level count is drawn at once; otherwise the line is redrawn at most five times a
    // second. After Clear, _shown is false and the next call draws without waiting.
    if (_shown && done == _done && now - _at < std::chrono::milliseconds(200)) return;
    _done = done;
    _at = now;
    // The carriage return and the escape sequence wipe the current line, and no newline follows,
    // so the next call overwrites it. With 3 won of 4 done it ends in (75% won); with none done
    // the share is set to 0 rather than dividing by zero.
    const std::string text = fmt::format("\r\033[Klevels {}/{}  won {}  lost {}  ({:.0f}% won)", done, *_asked, won,
                                         lost, done ? 100.0 * won / done : 0.0);
    std::fwrite(text.data(), 1, text.size(), stderr);
    _shown = true;
  }
  // Takes the line away, so that a log line or the summary starts on a clean line.
  void Clear() {
    if (!_shown) return;
    std::fwrite("\r\033[K", 1, 4, stderr);
    _shown = false;
  }

 private:
  std::optional<int> _asked;
  bool _shown = false;
  int _done = -1;
  std::chrono::steady_clock::time_point _at{};
};

// One line per entry: a message's own line breaks are folded.
class LineLogSink {
 public:
  LineLogSink(engine::LogType maxVerbosity, ProgressLine& progress) {
    const int limit = Severity(maxVerbosity);
    _token = engine::LogStream::Default().Subscribe([limit, &progress](const engine::LogEntry& e) {
      // A lower number is more serious: with a limit of 1, warnings (1) and errors (0) pass and
      // plain log entries (2) are dropped.
      if (Severity(e.type) > limit) return;
      std::string message = e.message;
      for (std::size_t at = message.find('\n'); at != std::string::npos; at = message.find('\n', at))
        message.replace(at, 1, " | ");
      const std::string line = fmt::format("[{}] {}\n", engine::LogTypeName(e.type), message);
      progress.Clear();
      std::fwrite(line.data(), 1, line.size(), stderr);
    });
  }
  ~LineLogSink() { engine::LogStream::Default().Unsubscribe(_token); }
  LineLogSink(const LineLogSink&) = delete;
  LineLogSink& operator=(const LineLogSink&) = delete;

 private:
  static int Severity(engine::LogType t) {
    switch (t) {
      case engine::LogType::Warning:
        return 1;
      case engine::LogType::Log:
        return 2;
      // Errors and every other type rank 0, so they are printed at all levels.
      default:
        return 0;
    }
  }
  engine::LogStream::Token _token;
};

engine::LogType VerbosityOf(const std::string& level) {
  if (level == "error") return engine::LogType::Error;
  if (level == "warning") return engine::LogType::Warning;
  return engine::LogType::Log;
}

// What the ad SDK answers of the player's consent, as --consent says.
void ApplyConsent(engine::World& world, const std::string& consent) {
  auto& dialog = world.Get<engine::sdk::ConsentDialog>();
  // The value not-asked matches neither branch and leaves the SDK's own answers in place.
  if (consent == "given") {
    dialog.SetHasUserConsent(true);
  } else if (consent == "declined") {
    auto& sdk = world.Get<engine::sdk::MediationSdk>();
    engine::sdk::SdkConfiguration configuration = sdk.Configuration();
    configuration.consentDialogState = engine::sdk::ConsentDialogState::Applies;
    sdk.SetConfigurationAnswer(configuration);
    dialog.SetAnswer(engine::sdk::ConsentAnswer::Decline);
  }
}

}  // namespace

Game::Game(engine::World& world, AppOptions options) : _world(world), _options(std::move(options)) {}

Game::~Game() {
  // _booted is set once the preference store is installed, so a Boot that stopped earlier commits
  // nothing. This body runs before the members are destroyed, so the lock is still held during the
  // last commit.
  if (_booted) CommitSavedValues();
}

bool Game::Boot() {
  if (_options.startTime) {
    // Moves with the frames: the same frames read the same times in every run.
    _world.SetUtcClock([start = *_options.startTime, &time = _world.Time()] {
      // The start is copied but the time is held by reference, so each reading follows the world:
      // 90.5 seconds after a 12:00:00 start it gives 12:01:30.5.
      return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         std::chrono::duration<double>(time.realtimeSinceStartup));
    });
  }
  const std::filesystem::path dataDir(_options.dataDir);
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error || !std::filesystem::is_directory(dataDir)) {
    engine::Debug::LogErrorFormat("clinic: the data directory {} cannot be made: {}", dataDir.string(),
                                  error ? error.message() : "not a directory");
    return false;
  }
  // Said at every start: without HOME the data goes to a directory under the working one.
  const std::filesystem::path shown = std::filesystem::absolute(dataDir, error);
  engine::Debug::LogFormat("clinic: data directory {}", (error ? dataDir : shown).string());
  std::string why;
  // Taken before the saved values are opened, so a second instance stops without having read or
  // written them. The member holds the lock for as long as the Game lives.
  _lock = DataDirectoryLock::Take(dataDir, why);
  if (!_lock) {
    engine::Debug::LogErrorFormat("clinic: {}; not starting", why);
    return false;
  }

  const std::filesystem::path prefsPath = dataDir / "prefs.sqlite3";
  engine::PrefStore& prefs = engine::Preferences::Install(
      std::make_unique<engine::PrefStore>(std::make_unique<engine::SqlitePrefBackend>(prefsPath)));
  engine::Debug::LogFormat("clinic: {} saved values read from {}", prefs.Values().size(), prefsPath.string());
  _committed = prefs.Values();
  // From here on the destructor commits, even when a later step makes Boot return false.
  _booted = true;

  // A long run keeps the stand-ins' records short: files hold everything, memory the latest.
  engine::sdk::SetRecordedKept(64);
  Zembrio::Orvelle::LocalServicesOptions services;
  services.dataDirectory = dataDir;
  if (!_options.remoteConfig.empty()) services.remoteConfigFile = _options.remoteConfig;
  if (!_options.remoteConfigUrl.empty()) services.remoteConfigUrl = _options.remoteConfigUrl;
  if (!_options.countryServices.empty()) services.countryServicesFile = _options.countryServices;
  // Read here during Boot, so ObserveAnalytics has to be called before it.
  services.cloudAnalyticsObserver = _analyticsObserver;
  Zembrio::Orvelle::ConnectLocalSdks(_world, services);
  _world.Get<engine::sdk::AttributionSdk>().SetAdvertisingId(_options.advertisingId);
  ApplyConsent(_world, _options.consent);
  if (!_options.resourceDir.empty()) _world.Get<engine::AssetRegistry>().SetResourceRoot(_options.resourceDir);

  if (!_options.shippedDataDir.empty())
    engine::Debug::LogFormat("clinic: the files shipped with the game are in {}", _options.shippedDataDir);
  RegisterGameTemplates(_world.Get<engine::AssetRegistry>());
  // A game played alone leaves here, so the ad, tracking, streaming-asset and deep-link options
  // below have no effect on it and the debug console is not started.
  if (!_options.play.empty()) return BootHarness();
  RegisterMainScene(_world, DefaultMainSceneData());
  BootSceneData boot;
  if (!_options.adSettings.empty()) boot.adSettingsFile = _options.adSettings;
  if (!_options.trackingSettings.empty()) boot.trackingSettingsFile = _options.trackingSettings;
  if (!_options.streamingAssets.empty()) {
    _world.Get<engine::sdk::StreamingAssets>().SetDirectory(_options.streamingAssets);
    boot.startPixelPage = true;
  }
  if (!_options.deepLink.empty()) _world.Get<engine::sdk::ApplicationLinks>().SetStartLink(_options.deepLink);
  RegisterBootScene(_world, boot);
  // The debug console starts itself once the first scene has loaded, as the engine's start hook would run it.
  com::Quorvane::InGameConsole::InGameConsole::StartAfterFirstSceneLoad(_world);
  // The boot scene starts the services and loads the main scene once the loading screen lets it.
  if (!_world.Get<engine::SceneManager>().LoadScene(BootSceneName)) return false;
  CommitSavedValues();
  return true;
}

bool Game::BootHarness() {
  MiniGameSystem::UI::Templates::RegisterMicroGameTemplates(_world.Get<engine::AssetRegistry>());
  if (!RegisterHarnessScene(_world, _options.play, _options.variant)) return false;
  if (!_world.Get<engine::SceneManager>().LoadScene(HarnessSceneName)) return false;
  CommitSavedValues();
  return true;
}

void Game::Step(float dt) {
  _world.Step(dt);
  const engine::PrefStore& prefs = engine::Preferences::Store();
  // The cheap test comes first: the same store with the same change count needs no full
  // comparison. The address is compared as well, since a newly installed store could show the same
  // count.
  if (&prefs == _comparedStore && prefs.ChangeCount() == _comparedChanges) return;
  // Values changed back within the frame are no change.
  if (prefs.Values() != _committed) {
    CommitSavedValues();
    return;
  }
  // Reached when, say, a value went from 5 to 6 and back to 5: the count moved but nothing
  // differs. Noting the count spares the next frames the comparison.
  _comparedStore = &prefs;
  _comparedChanges = prefs.ChangeCount();
}

void Game::CommitSavedValues() {
  engine::PrefStore& prefs = engine::Preferences::Store();
  prefs.Commit();
  _committed = prefs.Values();
  _comparedStore = &prefs;
  _comparedChanges = prefs.ChangeCount();
}

// Locals are destroyed in reverse order, so the order of declaration matters: the world and the
// summary outlive the Game that uses them, and progress outlives the log sink that holds a
// reference to it.
int RunGame(const AppOptions& options) {
  ProgressLine progress(options.levels && ProgressLine::OnTerminal() ? options.levels : std::nullopt);
  std::optional<LineLogSink> console;
  if (!options.quiet) console.emplace(VerbosityOf(options.logLevel), progress);
  engine::World world(engine::WorldOptions{options.seed});
  RunSummary summary;
  Game game(world, options);
  game.ObserveAnalytics(summary.AnalyticsObserver());
  if (!game.Boot()) return 1;
  std::optional<ScriptedPause> script;
  if (options.pauseAt && options.resumeAfter) script = ScriptedPause{*options.pauseAt, *options.resumeAfter};
  PauseControl pauses(world, script);

  // Counting levels, or one game alone, runs until it is done; otherwise 600 frames.
  const bool untilDone = options.levels || !options.play.empty();
  std::optional<long long> cap = options.frames;
  // Adding 0.5 before the cast rounds to the nearest frame: 1.5 seconds gives 90, and 0.995
  // seconds gives 59.7 and so 60.
  if (options.seconds) cap = static_cast<long long>(*options.seconds * 60.0 + 0.5);
  if (!cap && !untilDone) cap = 600;
  std::optional<autoplay::Autoplay> player;
  if (options.autoplay) player.emplace(world, autoplay::AutoplaySettings{!options.declineRewardedAds});
  engine::Debug::LogFormat("clinic: running {}{}{}", cap ? fmt::format("{} frames", *cap) : std::string("until done"),
                           options.realtime ? " in real time" : "",
                           options.autoplay ? " with the scripted player" : "");
  auto next = std::chrono::steady_clock::now();
  RunSummary::Ending ending;
  std::optional<std::string> alone;
  long long frame = 0;
  long long lastChange = 0;
  int lastCompleted = 0;
  int endSignal = 0;
  // The end tests come before the frame is played, so frame is the number already played: --frames
  // 0 plays none, and a cap of 600 plays frames 0 to 599. The goal is tested before the cap, so a
  // run that reaches it on its last allowed frame is not reported as capped.
  for (;; ++frame) {
    if ((endSignal = pauses.EndAsked()) != 0) break;
    if (!options.play.empty() && (alone = HarnessResult(world))) break;
    if (options.levels && summary.CompletedLevels() >= *options.levels) break;
    if (summary.CompletedLevels() != lastCompleted) {
      lastCompleted = summary.CompletedLevels();
      lastChange = frame;
    }
    if (cap && frame >= *cap) {
      if (untilDone) {
        ending.end = RunEnd::Capped;
        ending.why = options.frames ? "--frames" : "--seconds";
      }
      break;
    }
    // A newly completed level restarts the count: with the last one noted at frame 1000, the run
    // stalls at frame 73000.
    if (untilDone && frame - lastChange >= StalledFrames) {
      ending.end = RunEnd::Stalled;
      ending.why = fmt::format("nothing ended in {} minutes of game time", StalledFrames / 60 / 60);
      break;
    }
    pauses.BeforeFrame(game);
    if (player) player->Step();
    game.Step(FrameTime);
    progress.Show(summary.CompletedLevels(), summary.Won(), summary.Lost());
    if (options.realtime) {
      // The deadline moves on from the previous deadline, not from now, so time lost in a slow
      // frame is made up by shorter waits.
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  game.CommitSavedValues();
  progress.Clear();
  ending.frames = frame;
  if (!options.play.empty()) ending.playedAlone = fmt::format("{}: {}", options.play, alone.value_or("still playing"));
  if (ending.end == RunEnd::Stalled) engine::Debug::LogErrorFormat("clinic: {}; stopping", ending.why);
  engine::Debug::LogFormat("clinic: stopped after {} frames", world.Time().frameCount);
  const std::string text = summary.Text(ending, options.dataDir);
  // The summary goes to stdout while log and progress go to stderr, so it can be piped on its own.
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  // As a shell reports a process ended by the signal.
  if (endSignal != 0) return 128 + endSignal;
  return ExitCodeOf(ending.end);
}

}  // namespace clinic
