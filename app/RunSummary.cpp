/*
 * Gathers a run's results from two static events and from the analytics traffic, and formats them
 * as text when the run ends. The event callbacks fill the won, lost and micro game counters, while
 * SkipCounter, handed out through AnalyticsObserver, counts skipped levels by tag. Text combines
 * those counters with the caller's Ending and with values read from GameDataManager at the moment
 * of the call. ExitCodeOf maps the same RunEnd to a process exit code.
 */
#include "app/RunSummary.h"

#include <array>
#include <string_view>
#include <system_error>
#include <variant>

#include <fmt/format.h>

#include "core/config/LevelIDs.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/MicroGameSystemManager.h"
#include "core/managers/MiniGameFinishArray.h"
#include "core/managers/SessionData.h"
#include "core/microgame/MicroGameManager.h"
#include "platform/sdk/analytics/AnalyticsDestination.h"

namespace clinic {

namespace GD = MiniGameSystem::GameData;
namespace MGS = MiniGameSystem::Managers;

// Counts the levels the level manager reports as having no mini-game, by level id.
class RunSummary::SkipCounter final : public engine::sdk::AnalyticsDestination {
 public:
  // Other events are ignored. A matching event counts only if its LevelTag parameter holds a
  // string; a tag seen for the first time starts from zero.
  void LogEvent(const std::string& name, const engine::sdk::AnalyticsEventParameters& parameters) override {
    if (name != MGS::LevelManager::NoMiniGameEvent) return;
    for (const auto& parameter : parameters)
      if (parameter.name == "LevelTag")
        if (const auto* tag = std::get_if<std::string>(&parameter.value)) ++levels[*tag];
  }
  std::map<std::string, int> levels;
};

// Both callbacks capture this, so the tokens are kept for the destructor to remove them with.
RunSummary::RunSummary() : _skips(std::make_shared<SkipCounter>()) {
  _completed = MGS::LevelManager::LevelSessionCompleted.Add([this](const MGS::MiniGameFinishArray& finish) {
    // The finish data is used only for success or failure; the kind comes from the current
    // session. With no session the result goes under BugTherapy, so the rows per game still add up
    // to the totals.
    Results& game = _byGame[MGS::LevelManager::HasSession() ? MGS::LevelManager::Session()->MiniGameType()
                                                            : GD::MiniGameTypes::BugTherapy];
    (finish.IsSuccessful ? game.won : game.lost)++;
    (finish.IsSuccessful ? _won : _lost)++;
  });
  _microStarted = MGS::MicroGameSystemManager::MicroGameStarted.Add(
      [this](MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager& micro) {
        ++_microGames[micro.MicroGameType()];
      });
}

RunSummary::~RunSummary() {
  MGS::LevelManager::LevelSessionCompleted.Remove(_completed);
  MGS::MicroGameSystemManager::MicroGameStarted.Remove(_microStarted);
}

// The counter is shared with the caller, so it stays valid for whoever holds it even after the
// summary is destroyed.
std::shared_ptr<engine::sdk::AnalyticsDestination> RunSummary::AnalyticsObserver() const { return _skips; }

std::string RunSummary::Text(const Ending& ending, const std::filesystem::path& dataDir) const {
  std::string text;
  auto line = [&text](std::string_view s) {
    text += s;
    text += '\n';
  };
  // Counts 60 frames to a second of game time: 5400 frames are 90 seconds, shown as 1.5 minutes.
  const double minutes = static_cast<double>(ending.frames) / 60.0 / 60.0;
  switch (ending.end) {
    case RunEnd::Done:
      line(
          fmt::format("clinic: the run is over after {} frames ({:.1f} minutes of game time)", ending.frames, minutes));
      break;
    case RunEnd::Capped:
      line(fmt::format("clinic: the run was cut short by {} after {} frames ({:.1f} minutes of game time)", ending.why,
                       ending.frames, minutes));
      break;
    case RunEnd::Stalled:
      line(fmt::format("clinic: the run stopped after {} frames: {}", ending.frames, ending.why));
      break;
  }
  if (!ending.playedAlone.empty()) line(fmt::format("  played alone: {}", ending.playedAlone));
  // A game played alone gets no level lines unless a level was completed too, which avoids a row
  // of zeros.
  if (ending.playedAlone.empty() || CompletedLevels() > 0) {
    line(fmt::format("  levels: {} played, {} won, {} lost", CompletedLevels(), _won, _lost));
    for (const auto& [type, results] : _byGame)
      line(fmt::format("    {:<22} {:>4} won {:>4} lost", GD::ToString(type), results.won, results.lost));
  }
  if (_microGames.empty()) {
    line("  micro games opened: none");
  } else {
    std::string opened;
    // Each kind is joined with its count, such as "A ×2, B ×1", in the map's key order.
    for (const auto& [type, count] : _microGames)
      opened += fmt::format("{}{} ×{}", opened.empty() ? "" : ", ", GD::ToString(type), count);
    line(fmt::format("  micro games opened: {}", opened));
  }
  if (!_skips->levels.empty()) {
    // The count adds up every skip, while the list has one entry per tag: one level skipped three
    // times and another once give 4 levels in two entries, the first marked ×3.
    int count = 0;
    std::string skipped;
    for (const auto& [tag, times] : _skips->levels) {
      count += times;
      std::string game;
      // The mini-game is found by comparing game letters. A tag that is no LevelIDs name, or whose
      // letter matches no kind, is still listed, just without a name in brackets.
      if (auto id = GD::TryParse<GD::LevelIDs>(tag))
        for (const auto& [type, name] : GD::EnumInfo<GD::MiniGameTypes>::Table().Entries())
          if (GD::GameLetterOf(type) == GD::GameLetterOf(*id)) game = fmt::format(" ({})", name);
      skipped +=
          fmt::format("{}{}{}{}", skipped.empty() ? "" : ", ", tag, game, times > 1 ? fmt::format(" ×{}", times) : "");
    }
    line(fmt::format("  skipped, their mini-game is not built: {} level{}: {}", count, count == 1 ? "" : "s", skipped));
  }
  line(fmt::format("  saved: level {}, money {}, secondary money {}, keys {}", MGS::GameDataManager::CurrentLevel(),
                   MGS::GameDataManager::Score(), MGS::GameDataManager::SecondaryScore(),
                   MGS::GameDataManager::KeyCount()));
  std::error_code error;
  const std::filesystem::path shown = std::filesystem::absolute(dataDir, error);
  std::string files;
  static constexpr std::array<std::string_view, 5> kFiles{"prefs.sqlite3", "analytics.jsonl", "attribution.jsonl",
                                                          "crash.log", "remote-config-cache.json"};
  // Only files that exist are named, in the order of kFiles. The overload taking an error code
  // does not throw, and a check that fails counts as absent.
  for (std::string_view file : kFiles)
    if (std::filesystem::exists(dataDir / file, error)) files += fmt::format("{}{}", files.empty() ? "" : ", ", file);
  line(fmt::format("  files in {}: {}", (error ? dataDir : shown).string(), files.empty() ? "none" : files));
  return text;
}

int ExitCodeOf(RunEnd end) {
  switch (end) {
    case RunEnd::Done:
      return 0;
    case RunEnd::Capped:
      return 3;
    case RunEnd::Stalled:
      return 4;
  }
  // Reached only when end holds a value outside the enum; the switch has no default case.
  return 0;
}

}  // namespace clinic
