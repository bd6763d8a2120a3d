#pragma once
// The frame every scripted player plays in: it finds the game on screen by its
// root and camera (a new root is a start or a restart, which plays again from
// the first phase), gives up a phase that shows no progress, and holds the
// player's one finger and its view of the game. A player walks its phases in
// Play and looks only at what the view shows.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

class PlayerFrame : public Player {
 public:
  void Step(engine::World& world) final;
  bool Done() const final { return _done; }
  // The play stopped because a phase showed no progress.
  bool GaveUp() const { return _gaveUp; }
  // Times the game was seen starting (a restart shows a new scene).
  int Starts() const { return _starts; }

 protected:
  PlayerFrame(std::string_view player, std::string_view root, std::string_view camera, float phaseTimeout)
      : _view(root, camera), _player(player), _phaseTimeout(phaseTimeout) {}

  // One frame of play, with the game on screen.
  virtual void Play(engine::World& world) = 0;
  // The scene is new: play starts from the first phase.
  virtual void Restart(engine::World& world) = 0;
  // Each frame before the give-up check: where progress shows whatever the phase (a count
  // of pieces left going down), the player calls Progress.
  virtual void WatchProgress(engine::World& /*world*/) {}
  // The give-up clock runs from the last Progress only, not from each new phase (for
  // players whose phases are the steps of a short cycle).
  void ClockProgressOnly() { _clockOnPhases = false; }
  virtual std::string PhaseText() const = 0;

  // A new phase: its clock, its frame count, the settling watch and the waypoints start again.
  void NewPhase(engine::World& world);
  // Progress within the phase: its clock starts again.
  void Progress(engine::World& world);
  double PhaseSeconds(engine::World& world) const;
  // Frames stepped in this phase, this one included.
  int PhaseFrames() const { return _phaseFrames; }
  // The level is over as far as the player can see: the finger lifts.
  void Finish(engine::World& world);
  // The player sees it cannot go on: logged with the reason, and the play ends.
  void GiveUp(engine::World& world, std::string_view why);

  // Presses (at PressSpot) and steers the shown `tool` onto `goal`; while the tool
  // does not follow the finger `responseSeconds` after a press, it is not in play
  // yet and the press is tried again. True once on the goal.
  bool PressAndSteer(engine::World& world, std::string_view tool, engine::Vector2 goal, const Steering& steering,
                     float responseSeconds);
  // Where PressAndSteer puts the finger down: the thumb's spot, unless a game needs room all round.
  virtual engine::Vector2 PressSpot(engine::World& world) const { return ThumbSpot(world); }
  // The tool has followed the finger since the last press.
  bool Responding() const { return _responding; }
  void ForgetPress() { _responding = false; }

  // Taps `at` while `prompted` (a tap prompt shows): the finger up for
  // `framesBetween` frames, then down for one. True once the prompt, seen
  // before, has gone.
  bool TapWhilePrompted(engine::World& world, bool prompted, std::optional<engine::Vector2> at, int framesBetween);

  // Rows across an area, as shares of its size from its centre: the path a hand
  // takes to cover it (inside a joystick's reach, whose knob stays in a circle).
  static constexpr std::array<engine::Vector2, 10> Rows{{{-0.3f, 0.3f},
                                                         {0.3f, 0.3f},
                                                         {0.3f, 0.15f},
                                                         {-0.3f, 0.15f},
                                                         {-0.3f, 0.0f},
                                                         {0.3f, 0.0f},
                                                         {0.3f, -0.15f},
                                                         {-0.3f, -0.15f},
                                                         {-0.3f, -0.3f},
                                                         {0.3f, -0.3f}}};
  static engine::Vector2 RowPoint(int waypoint) { return Rows[static_cast<std::size_t>(waypoint) % Rows.size()]; }
  // A search over an area for where it answers: the ends of `rows` rows from top to
  // bottom, left to right and back, as shares of the area's half size from its
  // centre (and round again).
  static engine::Vector2 SweepPoint(int waypoint, int rows);
  // The waypoint count moves on when the goal is reached, or when it could not be
  // reached within `seconds` (it is left for the next one).
  void AdvanceWaypoint(engine::World& world, bool reached, float seconds);
  int Waypoint() const { return _waypoint; }
  void ResetWaypoints(engine::World& world);

  GameView _view;
  PlayerFinger _finger;

 private:
  std::string _player;
  float _phaseTimeout;
  bool _clockOnPhases = true;
  double _phaseStart = 0;
  int _phaseFrames = 0;
  int _waypoint = 0;
  double _waypointSince = 0;
  engine::Vector2 _toolAtPress{0, 0};
  double _pressedAt = 0;
  bool _responding = false;
  bool _sawPrompt = false;
  int _framesUp = 0;
  int _starts = 0;
  bool _done = false;
  bool _gaveUp = false;
};

// A player whose phases are the values of `PhaseT`, which ends with `Done`;
// `names` (in the order of the values) name them in its log lines.
template <typename PhaseT>
class PhasedPlayer : public PlayerFrame {
 public:
  PhaseT CurrentPhase() const { return _phase; }
  std::string PhaseName(PhaseT phase) const {
    const auto index = static_cast<std::size_t>(phase);
    return index < _phaseNames.size() ? std::string(_phaseNames[index]) : std::to_string(index);
  }

 protected:
  PhasedPlayer(std::string_view player, std::string_view root, std::string_view camera, PhaseT first,
               float phaseTimeout, std::span<const std::string_view> names = {})
      : PlayerFrame(player, root, camera, phaseTimeout), _phase(first), _phaseNames(names) {}

  // Into `phase`; into Done, the play is over.
  void Enter(engine::World& world, PhaseT phase) {
    _phase = phase;
    NewPhase(world);
    if (phase == PhaseT::Done) Finish(world);
  }
  std::string PhaseText() const override { return PhaseName(_phase); }

  // The two steps of a tap, each a phase of its own: the finger stays down `downFrames`
  // in `down`, lifts and rests `upFrames` in `up`, and play goes on in `next`.
  void TapSteps(engine::World& world, PhaseT down, PhaseT up, PhaseT next, int downFrames, int upFrames) {
    if (_phase == down && PhaseFrames() >= downFrames) {
      _finger.Lift(world);
      Enter(world, up);
    } else if (_phase == up && PhaseFrames() >= upFrames) {
      Enter(world, next);
    }
  }

  PhaseT _phase;

 private:
  std::span<const std::string_view> _phaseNames;
};

}  // namespace clinic::autoplay
