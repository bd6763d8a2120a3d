/*
 * Drives one finger through the phases Mix, Squeeze, Spread and Done, deciding each frame from
 * what the view shows. Mix is a small state machine of its own: wait for the pipette to rest, go
 * above a vial, dip in, wait for the routine, then start over. The later phases move on when an
 * object that was seen is no longer in sight, which is why they keep _sawDropper and _sawHand.
 * Play runs the current phase, and phase changes go through Enter, which also resets the Mix step.
 */
#include "app/autoplay/AllergyAlchemistPlayer.h"

#include <algorithm>
#include <string>

#include "minigames/allergy_alchemist/AllergyAlchemistSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace clinic::autoplay {

namespace Names = MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistNames;

AllergyAlchemistPlayer::AllergyAlchemistPlayer(Options options)
    : PhasedPlayer("AllergyAlchemistPlayer", Names::Root, Names::Camera, Phase::Mix, options.phaseTimeout),
      _options(options) {}

// The rub path and its index are not reset here, because Spread sets both when it first sees the
// hand.
void AllergyAlchemistPlayer::Restart(engine::World& world) {
  _nextVial = 0;
  _sawDropper = false;
  _sawHand = false;
  Enter(world, Phase::Mix);
}

void AllergyAlchemistPlayer::Play(engine::World& world) {
  const double now = world.Time().unscaledTime;
  switch (_phase) {
    case Phase::Mix:
      // The second dropper ends Mix whatever step it is in. The finger is lifted first, so that
      // Squeeze begins with a press of its own.
      if (_view.See(world, Names::SecondDropper)) {
        _finger.Lift(world);
        Enter(world, Phase::Squeeze);
        return;
      }
      Mix(world, now);
      return;
    case Phase::Squeeze:
      Squeeze(world);
      return;
    case Phase::Spread:
      Spread(world);
      return;
    case Phase::Done:
      return;
  }
}

// A missing liquid object reads as 0, the same as an empty pipette.
float AllergyAlchemistPlayer::PipetteFill() const {
  engine::GameObject* liquid = _view.Object(Names::PipetteLiquid);
  return liquid ? liquid->transform().localScale().z : 0.0f;
}

// Without a pump or its mesh this gives 0, which the resting checks take as not squeezed.
float AllergyAlchemistPlayer::PumpSqueeze() const {
  engine::GameObject* pump = _view.Object(Names::PipettePump);
  const auto* mesh = pump ? pump->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  return mesh ? mesh->GetBlendShapeWeight(0) : 0.0f;
}

void AllergyAlchemistPlayer::Mix(engine::World& world, double now) {
  const auto tip = _view.See(world, Names::Pipette);
  if (!tip) return;
  const auto mouth = _view.See(world, _goal.Get());

  switch (_step) {
    case Step::WaitRest: {
      // Resting also requires a fill of at most 0.01 or at least 0.99; a level in between means
      // the liquid is still moving and no vial can be chosen yet.
      const bool atRest = _view.Settled(world, Names::Pipette) && PumpSqueeze() < 1.0f;
      if (!atRest || !(PipetteFull() || PipetteEmpty())) return;
      // Empty: the next source vial; full: the mixing vial.
      _expectFull = PipetteEmpty();
      // With _nextVial at 0, an empty pipette goes to the source vial numbered 0; once full it
      // goes to the mixing vial, and once empty again to number 1.
      engine::GameObject* vial =
          _view.Object(_expectFull ? std::string(Names::SourceVialPrefix) + std::to_string(_nextVial)
                                   : std::string(Names::MixingVial));
      _goal = vial ? PlayerFinger::FindUnder(*vial, Names::VialMouth) : nullptr;
      if (!_view.See(world, _goal.Get())) return;  // every source vial taken: the mixture should have come
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      _step = Step::Above;
      _stepStart = now;
      return;
    }
    case Step::Above:
      if (!mouth) return;
      // Steer is called each frame until it reports arrival. Coming in from above makes the dip a
      // separate, downward move.
      if (_finger.Steer(world, *tip, *mouth + engine::Vector2{0.0f, _options.aboveVial})) {
        _step = Step::Into;
        _stepStart = now;
      }
      return;
    case Step::Into: {
      // The pipette's own routine has begun once its pump or its liquid moves.
      const bool routine = PumpSqueeze() > 1.0f || !(PipetteFull() || PipetteEmpty());
      const bool there = mouth && _finger.Steer(world, *tip, *mouth - engine::Vector2{0.0f, _options.intoVial});
      // Either sign is enough: the routine may start before the full depth is reached, and the
      // finger then lets go at once.
      if (routine || there) {
        _finger.Lift(world);
        _step = Step::WaitRoutine;
        // The retry delay counts from the moment the finger lifts, not from the start of the dip.
        _stepStart = now;
        _view.ForgetSettling();
      }
      return;
    }
    case Step::WaitRoutine: {
      const bool atRest = _view.Settled(world, Names::Pipette) && PumpSqueeze() < 1.0f;
      const bool done = _expectFull ? PipetteFull() : PipetteEmpty();
      if (atRest && done) {
        // Moves on only after a successful take, so a dip that failed is tried again on the same
        // vial.
        if (_expectFull) ++_nextVial;
        Progress(world);  // a vial taken or given is progress
        _step = Step::WaitRest;
      } else if (atRest && now - _stepStart > _options.retryAfter) {
        _step = Step::WaitRest;  // the dip started nothing: again
      }
      return;
    }
  }
}

// A dropper out of sight means wait before it was first seen, and finished afterwards. The press
// has a frame to itself; dragging starts on the next one.
void AllergyAlchemistPlayer::Squeeze(engine::World& world) {
  const auto dropper = _view.See(world, Names::SecondDropper);
  if (!dropper) {
    if (_sawDropper) {
      _finger.Lift(world);
      Enter(world, Phase::Spread);
    }
    return;
  }
  if (!_sawDropper) {
    if (!_view.Settled(world, Names::SecondDropper)) return;
    _sawDropper = true;
    _finger.Press(world, PlayerFinger::ClearSpot(world));
    return;
  }
  _finger.MoveBy(world, {_options.squeezeStep, 0.0f});
}

std::vector<engine::Vector3> AllergyAlchemistPlayer::RubPath() const {
  std::vector<engine::Vector3> path;
  engine::GameObject* back = _view.Object(Names::ManBack);
  const auto* skin = back ? back->GetComponent<engine::paint::PaintSurface>() : nullptr;
  if (!skin) return path;
  // At least one row, which also keeps the division below from being by zero.
  const int rows = std::max(1, _options.rubRows);
  // The strokes span 90% of the width, leaving 5% free at each edge.
  const float halfWidth = 0.45f * skin->size.x;
  for (int row = 0; row < rows; ++row) {
    // Puts each row in the middle of its band: with 6 rows, y runs from about 0.417 of the height
    // down to -0.417.
    const float y = skin->size.y * (0.5f - (static_cast<float>(row) + 0.5f) / static_cast<float>(rows));
    // Odd rows run backwards, so each stroke starts on the side where the last one ended.
    const float from = row % 2 == 0 ? -halfWidth : halfWidth;
    path.push_back(back->transform().TransformPoint({from, y, 0.0f}));
    path.push_back(back->transform().TransformPoint({-from, y, 0.0f}));
  }
  return path;
}

void AllergyAlchemistPlayer::Spread(engine::World& world) {
  const auto hand = _view.See(world, Names::DoctorHand);
  const auto painter = _view.See(world, Names::Painter);
  if (!hand) {
    if (_sawHand) {
      _finger.Lift(world);
      Enter(world, Phase::Done);
    }
    return;
  }
  if (!_sawHand) {
    if (!painter || !_view.Settled(world, Names::DoctorHand)) return;
    _sawHand = true;
    // Computed once, in scene coordinates, and projected again each frame. If the back or its
    // paint surface is missing the path is empty, and Spread just waits for the hand to leave.
    _rubPath = RubPath();
    _rubIndex = 0;
    _finger.Press(world, PlayerFinger::ClearSpot(world));
    return;
  }
  if (_rubPath.empty() || !painter) return;
  // Row after row, and round again until the hand is taken away.
  const auto goal = SeePoint(_rubPath[_rubIndex % _rubPath.size()]);
  // The painter is steered to the goal, not the hand. Six rows give 12 points, so index 12 wraps
  // to the first.
  if (goal && _finger.Steer(world, *painter, *goal)) ++_rubIndex;
}

std::optional<engine::Vector2> AllergyAlchemistPlayer::SeePoint(engine::Vector3 point) const {
  const engine::Camera* camera = _view.Camera();
  if (!camera) return std::nullopt;
  const engine::Vector3 p = camera->WorldToScreenPoint(point);
  // A point at or behind the camera plane has no usable screen position.
  if (p.z <= 0) return std::nullopt;
  return engine::Vector2{p.x, p.y};
}

// Hides the base class's Enter so that no phase change keeps an old step; otherwise a restart in
// the middle of a dip would resume there with a stale goal.
void AllergyAlchemistPlayer::Enter(engine::World& world, Phase phase) {
  _step = Step::WaitRest;
  PhasedPlayer::Enter(world, phase);
}

}  // namespace clinic::autoplay
