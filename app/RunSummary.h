#pragma once
// What one run of the game did, told when it ends: the levels won and lost per
// mini-game, the micro games that opened, the levels skipped because their
// mini-game is not built, what was saved, and where the files are.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/config/MicroGameTypes.h"
#include "core/config/MiniGameTypes.h"
#include "platform/engine/Event.h"

namespace engine::sdk {
class AnalyticsDestination;
}

namespace clinic {

// Why the run ended.
enum class RunEnd {
  Done,     // the levels asked for were played, or the one game alone is over, or the frames asked for ran
  Capped,   // --frames or --seconds ran out before the levels asked for were played
  Stalled,  // nothing ended for a long stretch of game time
};

class RunSummary {
 public:
  // Watches the game's static events: make it after the world, before the game boots.
  RunSummary();
  ~RunSummary();
  RunSummary(const RunSummary&) = delete;
  RunSummary& operator=(const RunSummary&) = delete;

  // Sees the cloud analytics traffic, where the skipped levels are reported.
  std::shared_ptr<engine::sdk::AnalyticsDestination> AnalyticsObserver() const;

  int Won() const { return _won; }
  int Lost() const { return _lost; }
  int CompletedLevels() const { return _won + _lost; }

  struct Ending {
    RunEnd end = RunEnd::Done;
    long long frames = 0;
    std::string why;          // for Capped and Stalled: what stopped it
    std::string playedAlone;  // --play: the game and its outcome
  };
  // The summary, a few lines for stdout. Reads the saved values, so the game must still be there.
  std::string Text(const Ending& ending, const std::filesystem::path& dataDir) const;

 private:
  struct Results {
    int won = 0;
    int lost = 0;
  };
  class SkipCounter;

  std::map<MiniGameSystem::GameData::MiniGameTypes, Results> _byGame;
  std::map<MiniGameSystem::GameData::MicroGameTypes, int> _microGames;
  std::shared_ptr<SkipCounter> _skips;
  int _won = 0;
  int _lost = 0;
  engine::EventToken _completed;
  engine::EventToken _microStarted;
};

// The process exit code of a run that ended so: 0 when done, 3 when capped, 4 when stalled.
int ExitCodeOf(RunEnd end);

}  // namespace clinic
