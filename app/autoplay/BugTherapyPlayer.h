#pragma once
// Plays a BugTherapy level as a person would, with one finger: waits for each
// tool to arrive, presses and steers it onto the bug (or the wound) by
// watching both on screen, peels the plaster's tapes with sideways drags, and
// lifts the finger when the stage icon lights up. It sees only the screen:
// object positions through the game camera and what is shown.
#include <optional>
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class BugTherapyPhase {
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

class BugTherapyPlayer : public PhasedPlayer<BugTherapyPhase> {
 public:
  using Phase = BugTherapyPhase;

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

  BugTherapyPlayer() : BugTherapyPlayer(Options{}) {}
  explicit BugTherapyPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  bool IconPassed(int index) const;
  void Enter(engine::World& world, Phase phase);
  // Moves the finger so the tool on screen closes in on the goal; true when it is there.
  bool Steer(engine::World& world, std::string_view tool, std::string_view goal);

  Options _options;
  double _onTargetSince = -1;  // when the tool first reached its goal in this phase
  bool _pausedOnce = false;
  engine::Vector2 _plasterAtPeel{0, 0};
};

}  // namespace clinic::autoplay
