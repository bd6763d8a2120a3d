#pragma once
// Plays a BugTherapy level as a person would, with one finger: waits for each
// tool to arrive, presses and steers it onto the bug (or the wound) by
// watching both on screen, peels the plaster's tapes with sideways drags, and
// lifts the finger when the stage icon lights up. It sees only the screen:
// object positions through the game camera and what is shown.
#include <optional>
#include <string_view>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace clinic::autoplay {

class BugTherapyPlayer : public Player {
 public:
  struct Options {
    // Seconds of spraying on the bug after which the finger lifts once, and
    // how long it stays off before pressing again (0: spray in one go).
    float sprayPauseAfter = 0.0f;
    float sprayPauseSeconds = 1.0f;
    // Seconds of the tweezers on the bug after which the finger lifts, before
    // they have gripped (0: hold on until the bowl comes). The tweezers stay
    // where they are; once the bowl comes the player taps to drop the bug.
    float liftTweezersAfter = 0.0f;
    // Frames of a sideways drag on each tape, and pixels per frame.
    int peelFrames = 15;
    float peelStep = 20.0f;
    // Seconds to look at the plaster between the two tape drags.
    float betweenTapesSeconds = 0.0f;
    // The finger moves at most this far each frame, a share of the remaining distance.
    float maxFingerStep = 24.0f;
    float steerGain = 0.35f;
    // A phase that shows no progress for this long ends the play.
    float phaseTimeout = 30.0f;
  };

  enum class Phase {
    WaitSpray,
    Spraying,
    SprayPaused,
    WaitTweezers,
    Picking,
    WaitGrab,
    WaitBugInBowl,
    WaitPlaster,
    PeelLeft,
    BetweenTapes,
    PeelRight,
    WaitPlasterTurned,
    Plastering,
    Done,
  };

  BugTherapyPlayer() : BugTherapyPlayer(Options{}) {}
  explicit BugTherapyPlayer(Options options) : _options(options) {}

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }

  Phase CurrentPhase() const { return _phase; }
  static std::string_view PhaseName(Phase phase);
  // The play stopped because a phase timed out.
  bool GaveUp() const { return _gaveUp; }
  // Times the game was seen starting over (a restart shows a new scene).
  int Starts() const { return _starts; }

 private:
  bool FindGame(engine::World& world);
  std::optional<engine::Vector2> OnScreen(engine::World& world, std::string_view name) const;
  // The object is on screen and has not moved for a few frames.
  bool Settled(engine::World& world, std::string_view name);
  bool IconPassed(engine::World& world, int index) const;
  void Enter(engine::World& world, Phase phase);
  void Press(engine::World& world, engine::Vector2 at);
  void MoveBy(engine::World& world, engine::Vector2 delta);
  void Lift(engine::World& world);
  // Moves the finger so the tool on screen closes in on the goal; true when it is there.
  bool Steer(engine::World& world, std::string_view tool, std::string_view goal);
  void GiveUp(engine::World& world);

  Options _options;
  Phase _phase = Phase::WaitSpray;
  engine::Weak<engine::GameObject> _game;
  engine::Weak<engine::Camera> _camera;
  int _starts = 0;
  bool _gaveUp = false;

  PlayerFinger _hand;

  double _phaseStart = 0;
  double _onTargetSince = -1;  // when the tool first reached its goal in this phase
  bool _pausedOnce = false;
  int _frames = 0;  // frames into the current phase
  // Settled(): the watched object, its last screen position and frames without movement.
  std::string_view _watched;
  engine::Vector2 _watchedAt{0, 0};
  int _stillFrames = 0;
  engine::Vector2 _plasterAtPeel{0, 0};
};

}  // namespace clinic::autoplay
