#pragma once
// The platform's pause and return for a game on a terminal: SIGTSTP (Ctrl-Z)
// pauses the game (OnApplicationPause(true), saved values committed) and stops
// the process; SIGCONT brings it back (OnApplicationPause(false)), the wall
// clock having moved on meanwhile. A scripted run pauses at a game time and
// comes back a given number of seconds later on the wall clock the game reads.
// SIGTERM and SIGINT end the run between two frames, so its saves are committed.
#include <chrono>
#include <functional>
#include <optional>

namespace engine {
class World;
}

namespace clinic {

class Game;

struct ScriptedPause {
  double at = 0;           // seconds of game time
  double awaySeconds = 0;  // the wall clock's jump before the return
};

class PauseControl {
 public:
  // Takes SIGTSTP, SIGTERM and SIGINT for the game until destroyed; with a script, the game's wall
  // clock becomes the one it had (the system's or --start-time's) plus the time spent away.
  PauseControl(engine::World& world, std::optional<ScriptedPause> script);
  ~PauseControl();
  PauseControl(const PauseControl&) = delete;
  PauseControl& operator=(const PauseControl&) = delete;

  // Before each frame: the pause a signal or the script asks for, and the return.
  void BeforeFrame(Game& game);
  // The SIGTERM or SIGINT that asked the run to end (logged), or 0.
  int EndAsked();

 private:
  engine::World& _world;
  std::optional<ScriptedPause> _script;
  std::function<std::chrono::system_clock::time_point()> _baseClock;  // the clock before the script's
  std::chrono::system_clock::duration _away{};
  bool _clockSet = false;
};

}  // namespace clinic
