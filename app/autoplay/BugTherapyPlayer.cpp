/*
 * Steps through spray, tweezers and plaster, waiting for each tool to come to rest before pressing
 * on it. While a tool is held, Steer moves the finger by what the tool still lacks to its goal, so
 * the finger need not be at the tool's working end. Stage icons confirm that a stage is passed,
 * and the bowl's arrival that the bug is caught. _onTargetSince times the optional early lifts;
 * Enter clears it at each phase change, so a time meant for a new phase has to be set after
 * entering.
 */
#include "app/autoplay/BugTherapyPlayer.h"

#include <algorithm>
#include <string>

#include "minigames/bug_therapy/BugTherapyTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

namespace Names = MiniGames::BugTherapy_Minigame::BugTherapyNames;

namespace {
// In the order of the phase enum; the two have to be changed together.
constexpr std::string_view PhaseNames[] = {
    "WaitSpray",   "Spraying", "SprayPaused",  "WaitTweezers", "Picking",           "WaitGrab",   "WaitBugInBowl",
    "WaitPlaster", "PeelLeft", "BetweenTapes", "PeelRight",    "WaitPlasterTurned", "Plastering", "Done"};
// Closer than this on screen, a tool is on its goal.
constexpr float OnTargetPixels = 12.0f;
// The plaster counts as turned once it has left its peeling spot by this much.
constexpr float TurnedPixels = 20.0f;
}  // namespace

BugTherapyPlayer::BugTherapyPlayer(Options options)
    : PhasedPlayer("BugTherapyPlayer", Names::Root, Names::Camera, Phase::WaitSpray, options.phaseTimeout, PhaseNames),
      _options(options) {}

void BugTherapyPlayer::Restart(engine::World& world) {
  // A new scene: the level started (again) from the spray.
  _pausedOnce = false;
  Enter(world, Phase::WaitSpray);
}

void BugTherapyPlayer::Play(engine::World& world) {
  // Unscaled, so the on-target times do not stretch or shrink with the game's time scale.
  const double now = world.Time().unscaledTime;

  switch (_phase) {
    case Phase::WaitSpray:
      if (_view.Settled(world, Names::SprayCan)) {
        // The result of See is used unchecked: this relies on Settled being true only for an
        // object that is in view.
        _finger.Press(world, *_view.See(world, Names::SprayCan));
        Enter(world, Phase::Spraying);
      }
      return;

    case Phase::Spraying: {
      if (IconPassed(0)) {
        _finger.Lift(world);
        Enter(world, Phase::WaitTweezers);
        return;
      }
      // Set once, on first reaching the bug, and not taken back if the can slips off. The pause is
      // therefore measured from first contact, not from unbroken contact.
      if (Steer(world, Names::SprayCan, Names::Bug) && _onTargetSince < 0) _onTargetSince = now;
      if (_options.sprayPauseAfter > 0 && !_pausedOnce && _onTargetSince >= 0 &&
          now - _onTargetSince >= _options.sprayPauseAfter) {
        // Keeps the pause from coming again when spraying resumes; Restart allows it anew.
        _pausedOnce = true;
        _finger.Lift(world);
        Enter(world, Phase::SprayPaused);
      }
      return;
    }

    case Phase::SprayPaused:
      if (PhaseSeconds(world) >= _options.sprayPauseSeconds) {
        if (auto can = _view.See(world, Names::SprayCan)) {
          _finger.Press(world, *can);
          Enter(world, Phase::Spraying);
          // Has to come after Enter, which sets the time back to -1.
          _onTargetSince = now;  // still over the bug: the can stayed where it was
        }
      }
      return;

    case Phase::WaitTweezers:
      if (_view.Settled(world, Names::Tweezers)) {
        _finger.Press(world, *_view.See(world, Names::Tweezers));
        Enter(world, Phase::Picking);
      }
      return;

    case Phase::Picking: {
      // The bowl slides in once the tweezers have the bug: let go over it.
      if (_view.See(world, Names::Bowl)) {
        _finger.Lift(world);
        Enter(world, Phase::WaitBugInBowl);
        return;
      }
      // The finger holds the tweezers' body but the tip is what must meet the bug, so the tip's
      // distance is steered.
      if (Steer(world, Names::PickerTip, Names::Bug) && _onTargetSince < 0) _onTargetSince = now;
      if (_options.liftTweezersAfter > 0 && _onTargetSince >= 0 && now - _onTargetSince >= _options.liftTweezersAfter) {
        _finger.Lift(world);
        Enter(world, Phase::WaitGrab);
      }
      return;
    }

    case Phase::WaitGrab:
      // Lifted too early: the tweezers hold on by themselves; a tap drops the bug.
      if (_view.See(world, Names::Bowl)) {
        if (auto tweezers = _view.See(world, Names::Tweezers)) {
          // Press and lift fall in the same frame, so this is a tap without any drag.
          _finger.Press(world, *tweezers);
          _finger.Lift(world);
          Enter(world, Phase::WaitBugInBowl);
        }
      }
      return;

    case Phase::WaitBugInBowl:
      if (IconPassed(1)) Enter(world, Phase::WaitPlaster);
      return;

    case Phase::WaitPlaster:
      if (_view.Settled(world, Names::PlasterBody)) {
        // Kept for two later uses: the second peel presses here again, and WaitPlasterTurned
        // measures from here how far the plaster has gone.
        _plasterAtPeel = *_view.See(world, Names::PlasterBody);
        _finger.Press(world, _plasterAtPeel);
        Enter(world, Phase::PeelLeft);
      }
      return;

    case Phase::PeelLeft:
      _finger.MoveBy(world, {-_options.peelStep, 0.0f});
      // The finger moves by peelStep on each frame without looking at the tape, so the pull's
      // length is set by the two peel options alone.
      if (PhaseFrames() >= _options.peelFrames) {
        _finger.Lift(world);
        Enter(world, Phase::BetweenTapes);
      }
      return;

    case Phase::BetweenTapes:
      if (PhaseSeconds(world) >= _options.betweenTapesSeconds) {
        _finger.Press(world, _plasterAtPeel);
        Enter(world, Phase::PeelRight);
      }
      return;

    case Phase::PeelRight:
      _finger.MoveBy(world, {_options.peelStep, 0.0f});
      if (PhaseFrames() >= _options.peelFrames) {
        _finger.Lift(world);
        Enter(world, Phase::WaitPlasterTurned);
      }
      return;

    case Phase::WaitPlasterTurned: {
      auto plaster = _view.See(world, Names::PlasterBody);
      if (!plaster) return;
      // At rest is not enough, since the plaster also rests before it starts to turn. A shift of
      // 15 pixels is still waiting; 21 pixels and standing still is turned.
      const bool moved = glm::length(*plaster - _plasterAtPeel) > TurnedPixels;
      if (moved && _view.Settled(world, Names::PlasterBody)) {
        _finger.Press(world, *plaster);
        Enter(world, Phase::Plastering);
      }
      return;
    }

    case Phase::Plastering:
      if (IconPassed(2)) {
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      // The result is not needed: the third icon, not the distance, ends this phase.
      Steer(world, Names::PlasterBody, Names::Wound);
      return;

    case Phase::Done:
      return;
  }
}

// A passed icon plays its animation: its animator runs.
bool BugTherapyPlayer::IconPassed(int index) const {
  // A missing icon, or one without an animator, counts as not passed, so the waiting phase goes
  // on.
  engine::GameObject* icon = _view.Shown(std::string(Names::StageIconPrefix) + std::to_string(index));
  if (!icon) return false;
  const engine::Animator* animator = icon->GetComponent<engine::Animator>();
  return animator && animator->enabled();
}

// Hides the base method so that phase changes made in this class also forget the on-target time;
// without that, Picking would start with the spray's old time.
void BugTherapyPlayer::Enter(engine::World& world, Phase phase) {
  _onTargetSince = -1;
  PhasedPlayer::Enter(world, phase);
}

// False when either object is out of view, so a hidden tool neither moves the finger nor starts
// the on-target time.
bool BugTherapyPlayer::Steer(engine::World& world, std::string_view tool, std::string_view goal) {
  auto from = _view.See(world, tool);
  auto to = _view.See(world, goal);
  if (!from || !to) return false;
  return _finger.Steer(world, *from, *to, {_options.steerGain, _options.maxFingerStep, OnTargetPixels});
}

}  // namespace clinic::autoplay
