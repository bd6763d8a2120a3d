/*
 * Turns signals into flags that the frame loop acts on: the handlers store into atomics,
 * BeforeFrame carries out the pause and the return, and EndAsked reports a request to end. A
 * scripted pause makes the same calls (pause, commit, return) but advances the clock offset _away
 * instead of stopping the process. The flags and the signal actions belong to the whole process,
 * so two instances alive at once would share them.
 */
#include "app/PauseControl.h"

#include <signal.h>

#include <atomic>

#include "app/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace clinic {

namespace {

// Set by the signal handlers, read by the frame loop: the handlers themselves do nothing else.
std::atomic<bool> stopAsked{false};
std::atomic<int> endAsked{0};

extern "C" void OnStopSignal(int) { stopAsked.store(true); }
extern "C" void OnEndSignal(int signal) { endAsked.store(signal); }

void TakeEndSignals() {
  struct sigaction action {};
  action.sa_handler = &OnEndSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

void TakeStopSignal() {
  struct sigaction action {};
  action.sa_handler = &OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTSTP, &action, nullptr);
}

}  // namespace

PauseControl::PauseControl(engine::World& world, std::optional<ScriptedPause> script)
    : _world(world), _script(script), _baseClock(world.UtcClock()) {
  // Cleared before the handlers go in, so a signal left over from an earlier instance is not acted
  // on.
  stopAsked.store(false);
  endAsked.store(0);
  TakeStopSignal();
  TakeEndSignals();
  if (_script) {
    _world.SetUtcClock(
        [this, base = _baseClock] { return (base ? base() : std::chrono::system_clock::now()) + _away; });
    _clockSet = true;
  }
}

PauseControl::~PauseControl() {
  signal(SIGTSTP, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  signal(SIGINT, SIG_DFL);
  // The installed clock captures this, so it must be replaced before the object is gone.
  if (_clockSet) _world.SetUtcClock(_baseClock);
}

int PauseControl::EndAsked() {
  // The flag is read but not cleared: a later call returns and logs the same signal again.
  const int signal = endAsked.load();
  if (signal != 0)
    engine::Debug::LogFormat("clinic: {} received; saving and stopping", signal == SIGINT ? "SIGINT" : "SIGTERM");
  return signal;
}

void PauseControl::BeforeFrame(Game& game) {
  // Reading and clearing are one step, so several Ctrl-Z before one frame make one pause.
  if (stopAsked.exchange(false)) {
    engine::Debug::Log("clinic: paused (SIGTSTP); SIGCONT resumes");
    _world.SendApplicationPause(true);
    game.CommitSavedValues();
    // The default action stops the process; it goes on from here at SIGCONT.
    signal(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);
    // Until this runs, another Ctrl-Z would stop the process with no pause callback and no commit.
    TakeStopSignal();
    engine::Debug::Log("clinic: resumed");
    _world.SendApplicationPause(false);
  }
  if (_script && _world.Time().time >= _script->at) {
    engine::Debug::LogFormat("clinic: paused at {:.1f} s of game time, back {} s later", _world.Time().time,
                             _script->awaySeconds);
    _world.SendApplicationPause(true);
    game.CommitSavedValues();
    // The jump falls between the two callbacks: with awaySeconds 90, the game reads a clock 90 s
    // further on when it returns.
    _away += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(_script->awaySeconds));
    _world.SendApplicationPause(false);
    // Game time stays past the script's moment, so without the reset every later frame would pause
    // again.
    _script.reset();
  }
}

}  // namespace clinic
