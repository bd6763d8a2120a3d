/*
 * Works through a piercing level one phase per stage: rings still in place are tapped twice, then
 * the stick, the roll-on and the band-aid follow. Step checks the scene, the timeout and a tap
 * still held before it runs the current phase, so no phase acts while a tap is down. Still is the
 * common gate: it compares an object's look with the one stored before, and Enter clears that
 * memory so a new phase starts its own count. _ring says which ring is being worked on, and _rest
 * keeps its look from before the first tap.
 */
#include "app/autoplay/PiercingHeroPlayer.h"

#include <string>

#include "minigames/piercing_hero/PiercingHeroSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

namespace Names = MiniGames::PiercingHero_Minigame::PiercingHeroNames;

namespace {
constexpr int RingCount = 3;
constexpr int StillFrames = 6;
// Smaller than this a piece has come off.
constexpr float GoneSize = 0.05f;
// Band-aid drags start this share of the screen's width from its left edge, and end before its right edge.
constexpr float StripFrom = 0.15f;
constexpr float StripTo = 0.9f;
// What the patient shows once the spot is covered.
constexpr std::string_view PatientEnd = "PiercedManGameEnd";
const Steering RubSteering{0.35f, 24.0f, 16.0f};

std::string RingName(int index) { return std::string(Names::RingPrefix) + std::to_string(index); }
}  // namespace

PiercingHeroPlayer::PiercingHeroPlayer(Options options) : _options(options), _view(Names::Root, Names::Camera) {}

engine::GameObject* PiercingHeroPlayer::Patient() const {
  // The first of the two patients that is active wins; null means neither is, and OnPatient then
  // finds nothing.
  for (std::string_view name : {Names::DefaultPatient, Names::RewardedPatient})
    if (engine::GameObject* patient = _view.Object(name); patient && patient->activeInHierarchy()) return patient;
  return nullptr;
}

engine::GameObject* PiercingHeroPlayer::OnPatient(std::string_view name) const {
  engine::GameObject* patient = Patient();
  return patient ? PlayerFinger::FindUnder(*patient, name) : nullptr;
}

std::optional<PiercingHeroPlayer::Look> PiercingHeroPlayer::LookAt(engine::World& world,
                                                                   const engine::GameObject* object) const {
  const auto at = _view.See(world, object);
  if (!at) return std::nullopt;
  return Look{*at, object->transform().eulerAngles(), object->transform().lossyScale()};
}

bool PiercingHeroPlayer::Still(engine::World& world, const engine::GameObject* object) {
  const auto look = LookAt(world, object);
  if (!look) {
    _seen.reset();
    return false;
  }
  // Any change in place, angle or size starts the count again, so the object must look exactly the
  // same; true comes on the seventh identical step in a row.
  if (!_seen || !(*_seen == *look)) {
    _seen = look;
    _stillFrames = 0;
    return false;
  }
  return ++_stillFrames >= StillFrames;
}

const engine::GameObject* PiercingHeroPlayer::RingModel() const {
  engine::GameObject* ring = OnPatient(RingName(_ring));
  return ring ? PlayerFinger::FindUnder(*ring, Names::RingModel) : nullptr;
}

void PiercingHeroPlayer::NextRing(engine::World& world) {
  // Rings 0, 1 and 2 are worked in turn; the increment from 2 gives 3, which moves on to the
  // stick.
  Enter(world, ++_ring < RingCount ? Phase::Ring : Phase::Stick);
}

bool PiercingHeroPlayer::PatientEnded() const {
  const engine::GameObject* patient = Patient();
  const auto* animator = patient ? patient->GetComponent<engine::Animator>() : nullptr;
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(PatientEnd);
}

bool PiercingHeroPlayer::Gone(const Look& look) { return glm::length(look.size) < GoneSize; }

void PiercingHeroPlayer::Tap(engine::World& world, engine::Vector2 at) {
  _finger.Press(world, at);
  _tapLeft = _options.tapFrames;
}

bool PiercingHeroPlayer::Tapping(engine::World& world) {
  if (_tapLeft <= 0) return false;
  // With tapFrames 3 the finger lifts on the third step after the press. That step also returns
  // true, so the phase looks at the screen again one step later.
  if (--_tapLeft == 0) _finger.Lift(world);
  return true;
}

void PiercingHeroPlayer::Step(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (!FindGame(world)) return;
  if (_finger.GivesUp(world, "PiercingHeroPlayer", static_cast<int>(_phase), _phaseStart, _options.phaseTimeout)) {
    _gaveUp = true;
    _phase = Phase::Done;
    return;
  }
  if (Tapping(world)) return;

  switch (_phase) {
    case Phase::WaitPatient:
      if (Patient()) Enter(world, Phase::Ring);
      return;

    case Phase::Ring: {
      const engine::GameObject* model = RingModel();
      if (!Still(world, model)) return;
      // Still has just returned true, which takes a look in this same step, so there is one to
      // keep. RingOpening compares against it.
      _rest = LookAt(world, model);
      if (Gone(*_rest)) {
        NextRing(world);  // already out
        return;
      }
      const auto at = _view.See(world, OnPatient(RingName(_ring)));
      if (!at) return;
      Tap(world, *at);
      Enter(world, Phase::RingOpening);
      return;
    }

    // A ring that rests in the same look as before the tap has not opened yet, so resting alone is
    // not enough here.
    case Phase::RingOpening: {
      const engine::GameObject* model = RingModel();
      // Swung open and resting: the second tap takes it out.
      if (!Still(world, model) || *LookAt(world, model) == *_rest) return;
      const auto at = _view.See(world, OnPatient(RingName(_ring)));
      if (!at) return;
      Tap(world, *at);
      Enter(world, Phase::RingLeaving);
      return;
    }

    case Phase::RingLeaving:
      // A ring that can no longer be seen counts as off, just like one shrunk below GoneSize.
      if (const auto look = LookAt(world, RingModel()); !look || Gone(*look)) NextRing(world);
      return;

    case Phase::Stick: {
      const engine::GameObject* stick = OnPatient(Names::Stick);
      if (const auto look = LookAt(world, stick); !look || Gone(*look)) {
        Enter(world, Phase::WaitRollOn);
        return;
      }
      if (!Still(world, stick)) return;
      Tap(world, *_view.See(world, stick));
      Enter(world, Phase::StickMoving);
      return;
    }

    case Phase::StickMoving: {
      const engine::GameObject* stick = OnPatient(Names::Stick);
      const auto look = LookAt(world, stick);
      if (!look || Gone(*look)) {
        Enter(world, Phase::WaitRollOn);
        return;
      }
      // Pushed and back in place: still held by a ring, try again.
      if (Still(world, stick)) Enter(world, Phase::Stick);
      return;
    }

    case Phase::WaitRollOn:
      if (!Still(world, _view.Object(Names::RollOnBody))) return;
      // It follows drags from anywhere: the finger works it from below, clear of the panel.
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      // The finger stays down into Rub, which steers from this hold.
      Enter(world, Phase::Rub);
      return;

    case Phase::Rub: {
      const engine::GameObject* skin = _view.Object(Names::RedSkin);
      const auto* renderer = skin ? skin->GetComponent<engine::Renderer>() : nullptr;
      const auto tool = _view.See(world, Names::RollOnBody);
      const auto middle = _view.See(world, skin);
      // The red is judged by its alpha; at zero, or when the skin or the roll-on is no longer
      // seen, rubbing is over.
      if (!renderer || !tool || !middle || renderer->sharedMaterial()->color().a <= 0.0f) {
        _finger.Lift(world);
        Enter(world, Phase::WaitBandAid);
        return;
      }
      // Back and forth across the red.
      const engine::Vector2 goal{middle->x + _rubSide * _options.rubReach, middle->y};
      // The side flips each time the goal is reached: with the middle at x 500 and a reach of 120,
      // the goals are 620, 380, 620 and so on.
      if (_finger.Steer(world, *tool, goal, RubSteering)) _rubSide = -_rubSide;
      return;
    }

    case Phase::WaitBandAid: {
      if (PatientEnded()) {
        Enter(world, Phase::Done);
        return;
      }
      if (!Still(world, OnPatient(Names::BandAidStrip))) return;
      const engine::Vector2 spot = PlayerFinger::ClearSpot(world);
      _finger.Press(world, {static_cast<float>(world.Get<engine::ScreenState>().width()) * StripFrom, spot.y});
      Enter(world, Phase::Strip);
      return;
    }

    case Phase::Strip: {
      // Drawn over the spot, the patient's end follows.
      if (PatientEnded()) {
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      const float width = static_cast<float>(world.Get<engine::ScreenState>().width());
      // On a screen 1000 pixels wide the drag runs from 150 to 900, about 94 steps of 8 pixels.
      if (!_finger.Down() || _finger.At().x >= width * StripTo) {
        // Out of room: take hold again on the left.
        _finger.Lift(world);
        Enter(world, Phase::WaitBandAid);
        return;
      }
      _finger.MoveBy(world, {_options.stripStep, 0.0f});
      return;
    }

    case Phase::Done:
      return;
  }
}

bool PiercingHeroPlayer::FindGame(engine::World& world) {
  // A new scene: the level started (again) from the beginning.
  return _view.Follow(world, _finger, [&] {
    _ring = 0;
    // A tap cut off by the restart must not block the first steps of the new scene.
    _tapLeft = 0;
    Enter(world, Phase::WaitPatient);
  });
}

void PiercingHeroPlayer::Enter(engine::World& world, Phase phase) {
  _phase = phase;
  _phaseStart = world.Time().unscaledTime;
  _seen.reset();
  _stillFrames = 0;
}

}  // namespace clinic::autoplay
