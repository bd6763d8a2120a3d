#pragma once
// One run of the game in a world the caller owns (the executable's or a test's):
// the preference store and the SDK files in the data directory, the services,
// and the main scene. Saved values are committed after every frame that changed
// them and when the game ends, so progress survives a stop at any frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "app/AppOptions.h"
#include "app/DataDirectoryLock.h"
#include "platform/prefs/PrefBackend.h"

namespace engine {
class PrefStore;
class World;
namespace sdk {
class AnalyticsDestination;
}
}  // namespace engine

namespace clinic {

class Game {
 public:
  Game(engine::World& world, AppOptions options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Locks the data directory, opens the store and the SDK files, starts the
  // services and loads the main scene, or with --play the harness scene of that
  // one game. False, logged, when the data directory cannot be made, another
  // instance holds it or --play names nothing playable.
  bool Boot();
  // Before Boot: also shows the cloud analytics traffic to `observer`.
  void ObserveAnalytics(std::shared_ptr<engine::sdk::AnalyticsDestination> observer) {
    _analyticsObserver = std::move(observer);
  }
  // One frame, then a commit when the frame changed saved values.
  void Step(float dt);
  void CommitSavedValues();

 private:
  bool BootHarness();

  engine::World& _world;
  AppOptions _options;
  std::optional<DataDirectoryLock> _lock;
  bool _booted = false;
  engine::PrefMap _committed;
  // The store and its change count when last found equal to _committed.
  const engine::PrefStore* _comparedStore = nullptr;
  std::uint64_t _comparedChanges = 0;
  std::shared_ptr<engine::sdk::AnalyticsDestination> _analyticsObserver;
};

// The executable's run: boot, the frames or levels the options ask for, the
// final commit and the summary on stdout. Returns the exit code: 0 done, 1 not
// started, 3 cut short by --frames or --seconds, 4 stalled.
int RunGame(const AppOptions& options);

}  // namespace clinic
