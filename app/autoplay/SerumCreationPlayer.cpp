/*
 * Plays a loop of filling the syringe from a bottle, then either emptying it into the bin or
 * docking it at the serum and pushing the plunger. The liquid's level drives most changes of
 * phase, while NeedleTo does the carrying for all three targets. The waiting phases hold until the
 * level has reached its end and the syringe rests, so that the next press does not come while the
 * game is still moving it. _bottle remembers which bottle to try and goes up only after a wrong
 * liquid has been thrown away.
 */
#include "app/autoplay/SerumCreationPlayer.h"

#include <cmath>

#include "minigames/serum_creation/SerumCreationSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/ScreenState.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace clinic::autoplay {

namespace Names = MiniGames::SerumCreation_Minigame::SerumCreationNames;

namespace {
constexpr std::string_view PhaseNames[] = {"ToBottle", "WaitFilled", "ToBin",    "WaitEmptied",
                                           "ToSerum",  "Push",       "WaitNext", "Done"};
constexpr std::string_view DoctorClaps = "Clap";
// Compared with a blend shape weight; both limits stop slightly short of the ends, so a level that
// only nearly arrives still counts.
constexpr float Full = 99.9f;
constexpr float Empty = 0.1f;
// Pixels from the screen's edges the finger keeps.
constexpr float ScreenMargin = 40.0f;
// The low cap rules here: a gap of 100 pixels would ask for 35 but moves the finger 2.
constexpr Steering NudgeSteering{0.35f, 2.0f, 12.0f};
}  // namespace

SerumCreationPlayer::SerumCreationPlayer(Options options)
    : PhasedPlayer("SerumCreationPlayer", Names::Root, Names::Camera, Phase::ToBottle, options.phaseTimeout,
                   PhaseNames),
      _options(options) {}

// None means the liquid is not shown or has no skinned mesh, which callers must keep apart from a
// level of 0, an empty syringe.
std::optional<float> SerumCreationPlayer::Liquid() const {
  const engine::GameObject* object = _view.Shown(Names::SyringeLiquid);
  const auto* liquid = object ? object->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  if (!liquid) return std::nullopt;
  return liquid->GetBlendShapeWeight(0);
}

bool SerumCreationPlayer::BarShown() const {
  const engine::GameObject* bar = _view.Shown(Names::InjectionBar);
  // A bar that is shown but scaled down to nothing counts as hidden.
  return bar && glm::length(bar->transform().lossyScale()) > 1e-3f;
}

bool SerumCreationPlayer::SyringeResting(engine::World& world) { return _view.Settled(world, Names::Syringe); }

std::string SerumCreationPlayer::BottleName() const { return std::string(Names::Bottle) + std::to_string(_bottle); }

// Carries the needle in steps spread over calls: press and note where the needle was, nudge until
// it has moved more than 2 pixels, then steer in earnest. Each new press starts this sequence
// again, since the syringe may not answer it.
void SerumCreationPlayer::NeedleTo(engine::World& world, std::string_view target) {
  auto goal = _view.See(world, target);
  const auto needle = _view.See(world, Names::Needle);
  if (!goal || !needle) return;
  const double now = world.Time().unscaledTime;
  if (!_finger.Down()) {
    _finger.Press(world, PlayerFinger::ClearSpot(world));
    _needleAtPress = *needle;
    _pressedAt = now;
    _following = false;
    return;
  }
  // Only nudged until the syringe follows: it is not the player's while the game moves it.
  if (!_following) {
    if (glm::length(*needle - _needleAtPress) > 2.0f) {
      _following = true;
    } else {
      // A hold that brings no response within responseSeconds is let go. Unscaled time is used, so
      // a change of the game's time scale does not alter the wait.
      if (now - _pressedAt > _options.responseSeconds) _finger.Lift(world);
      _finger.Steer(world, *needle, *goal, NudgeSteering);
      return;
    }
  }
  const auto& screen = world.Get<engine::ScreenState>();
  const engine::Vector2 at = _finger.At();
  // On a screen 1080 wide the finger may work between x = 40 and x = 1040; beyond that it lets go.
  if (at.x < ScreenMargin || at.y < ScreenMargin || at.x > static_cast<float>(screen.width()) - ScreenMargin ||
      at.y > static_cast<float>(screen.height()) - ScreenMargin) {
    _finger.Lift(world);  // out of room: take hold again in the middle
    return;
  }
  // Over the target first, then down onto it: a slanting path may dip into a neighbour.
  if (std::abs(goal->x - needle->x) > _options.overTarget) goal->y = needle->y;
  _finger.Steer(world, *needle, *goal);
}

void SerumCreationPlayer::Play(engine::World& world) {
  // Checked ahead of the phases, so the clapping ends play from whichever one is current.
  if (_phase != Phase::Done && _view.ShowsState(Names::Doctor, DoctorClaps)) {
    _finger.Lift(world);
    Enter(world, Phase::Done);
    return;
  }
  const auto liquid = Liquid();
  switch (_phase) {
    case Phase::ToBottle:
      if (!_view.Shown(BottleName())) _bottle = 0;  // every bottle tried: round again
      // The syringe fills itself once the needle is in.
      if (liquid && *liquid > Empty) {
        _finger.Lift(world);
        Enter(world, Phase::WaitFilled);
        return;
      }
      NeedleTo(world, BottleName());
      return;

    case Phase::WaitFilled:
      // The resting check comes last on purpose: it counts looks in a row, and the short circuit
      // keeps it from counting before the syringe is full.
      if (!liquid || *liquid < Full || !SyringeResting(world)) return;
      // A bin brought in says the liquid is not the one asked for.
      Enter(world, _view.See(world, Names::TrashBin) ? Phase::ToBin : Phase::ToSerum);
      return;

    case Phase::ToBin:
      // This phase begins with a full syringe, so any drop below Full means the bin has started to
      // take the liquid.
      if (liquid && *liquid < Full) {
        _finger.Lift(world);
        Enter(world, Phase::WaitEmptied);
        return;
      }
      NeedleTo(world, Names::TrashBin);
      return;

    case Phase::WaitEmptied:
      if (!liquid || *liquid > Empty || !SyringeResting(world)) return;
      // The liquid from this bottle was refused, so the next number is tried.
      ++_bottle;
      Enter(world, Phase::ToBottle);
      return;

    case Phase::ToSerum:
      // Docked, the plunger's bar comes up beside the syringe.
      if (BarShown()) {
        _finger.Lift(world);
        _swipe = 0;
        _sawBar = true;
        Enter(world, Phase::Push);
        return;
      }
      NeedleTo(world, Names::Serum);
      return;

    case Phase::Push:
      // The bar's disappearance marks the end of the push, however many swipes it took.
      if (!BarShown()) {
        _finger.Lift(world);
        Enter(world, Phase::WaitNext);
        return;
      }
      // Upward swipes from the lower middle, each a fresh touch.
      if (!_finger.Down()) {
        _finger.Press(world, PlayerFinger::ClearSpot(world));
        _swipe = 0;
        return;
      }
      // Counts 1 to swipeFrames move the finger; the call after them lifts it, and the one after
      // that presses again.
      if (++_swipe > _options.swipeFrames) {
        _finger.Lift(world);
        Progress(world);
        return;
      }
      _finger.MoveBy(world, {0.0f, _options.swipeStep});
      return;

    case Phase::WaitNext:
      if (!liquid || *liquid > Empty || !SyringeResting(world)) return;
      // The search starts again from bottle 0, including those refused in the last round.
      _bottle = 0;
      Enter(world, Phase::ToBottle);
      return;

    case Phase::Done:
      return;
  }
}

// The fields NeedleTo uses to judge a hold are left alone, because it sets them at each press.
void SerumCreationPlayer::Restart(engine::World& world) {
  _bottle = 0;
  _swipe = 0;
  _sawBar = false;
  Enter(world, Phase::ToBottle);
}

}  // namespace clinic::autoplay
