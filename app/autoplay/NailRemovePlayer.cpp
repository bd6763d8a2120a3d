/*
 * Runs a fixed chain of phases, one step per call: each tool is waited for until it has settled,
 * then pressed and dragged until the screen shows its effect. The finger pressed in a waiting
 * phase stays down through the working phases after it, and is lifted where the tool's work ends.
 * The band phases run twice, with _band choosing the plaster, the stroke's direction and the wound
 * alpha that ends it.
 */
#include "app/autoplay/NailRemovePlayer.h"

#include "minigames/nail_remove/NailRemoveSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace clinic::autoplay {

namespace Names = MiniGames::NailRemove_Minigame::NailRemoveNames;

namespace {
// Alphas the wound shows: whole, and once the first band is on.
constexpr float WoundWhole = 0.99f;
constexpr float WoundHalf = 0.49f;
}  // namespace

NailRemovePlayer::NailRemovePlayer(Options options)
    : PhasedPlayer("NailRemovePlayer", Names::Root, Names::Camera, Phase::WaitPincher, options.phaseTimeout),
      _options(options) {}

void NailRemovePlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitPincher:
      if (!_view.Settled(world, Names::Pincher)) return;
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Reach);
      return;

    case Phase::Reach: {
      // The pincher has hold of the nail once its bar shows.
      if (BarScale(Names::PincherBar) > 0.0f) {
        // The finger stays down here: the wiggle goes on with the same press that brought the
        // pincher to the nail.
        Enter(world, Phase::Wiggle);
        return;
      }
      const auto jaw = _view.See(world, Names::PincherJaw);
      const auto nail = _view.See(world, Names::Nail);
      if (jaw && nail) _finger.Steer(world, *jaw, *nail);
      return;
    }

    case Phase::Wiggle:
      // Out once the bar has emptied (or gone again).
      if (BarFill(Names::PincherBar) <= 0.0f || BarScale(Names::PincherBar) <= 0.0f) {
        // BarFill also gives 0 when the bar or its material can't be found, so a bar that has
        // vanished ends the wiggle just as an empty one does.
        _finger.Lift(world);
        Enter(world, Phase::WaitRollOn);
        return;
      }
      // Two strokes cancel out, +35 then -35 on both axes by default, so the finger stays around
      // one place however long the bar takes to empty.
      _finger.MoveBy(world, _wiggleOut ? engine::Vector2{_options.wiggle, _options.wiggle}
                                       : engine::Vector2{-_options.wiggle, -_options.wiggle});
      _wiggleOut = !_wiggleOut;
      return;

    case Phase::WaitRollOn:
      if (!_view.Settled(world, Names::RollOn)) return;
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Rub);
      return;

    case Phase::Rub: {
      const auto rollOn = _view.See(world, Names::RollOn);
      const auto wound = _view.See(world, Names::Wound);
      // The roll-on is put aside once the wound has healed.
      if (!rollOn || !wound) {
        _finger.Lift(world);
        Enter(world, Phase::WaitBand);
        return;
      }
      // The goal is taken from the wound's current position. With the wound at (500, 700) and the
      // default reach, the goals alternate between (560, 760) and (440, 640), switching when Steer
      // returns true.
      const engine::Vector2 goal = *wound + (_rubOut ? _options.rubReach : -_options.rubReach);
      if (_finger.Steer(world, *rollOn, goal)) _rubOut = !_rubOut;
      return;
    }

    case Phase::WaitBand:
      if (!_view.Settled(world, Band())) return;
      [[fallthrough]];
    case Phase::BandPause: {
      const engine::Vector2 spot = PlayerFinger::ClearSpot(world);
      const bool left = _band == 0;
      // The left band starts to the left of the clear spot and is pulled right; the right band
      // mirrors this. Both start higher up, as the strokes run downwards.
      _finger.Press(world,
                    {spot.x + (left ? -_options.bandStart.x : _options.bandStart.x), spot.y + _options.bandStart.y});
      _strokeFrames = 0;
      // Enter is called for a band's first stroke only; later strokes come from BandPause and just
      // set the phase.
      if (_phase == Phase::WaitBand) Enter(world, Phase::Band);
      _phase = Phase::Band;
      return;
    }

    case Phase::Band: {
      // Tested before the stroke count, so a band that goes on in mid-stroke ends the pulling at
      // once.
      if (BandOn()) {
        _finger.Lift(world);
        ++_band;
        Enter(world, _band < 2 ? Phase::WaitBand : Phase::Done);
        return;
      }
      // With the defaults a stroke makes 40 moves of 8 pixels, 320 along each axis. The next call
      // lifts the finger, and the one after presses again at the start.
      if (++_strokeFrames > _options.bandStrokeFrames) {
        _finger.Lift(world);
        _phase = Phase::BandPause;
        return;
      }
      const float sideways = _band == 0 ? _options.bandStep : -_options.bandStep;
      _finger.MoveBy(world, {sideways, -_options.bandStep});
      return;
    }

    case Phase::Done:
      return;
  }
}

float NailRemovePlayer::BarScale(std::string_view bar) const {
  const engine::GameObject* object = _view.Object(bar);
  return object && object->activeInHierarchy() ? object->transform().localScale().x : 0.0f;
}

float NailRemovePlayer::BarFill(std::string_view bar) const {
  engine::GameObject* object = _view.Object(bar);
  engine::GameObject* fill = object ? PlayerFinger::FindUnder(*object, "Fill") : nullptr;
  const auto* sprite = fill ? fill->GetComponent<engine::SpriteRenderer>() : nullptr;
  const engine::MaterialPtr material = sprite ? sprite->sharedMaterial() : nullptr;
  return material ? material->GetFloat("_Fill") : 0.0f;
}

// Gives 0 when the wound or its sprite is missing, which BandOn takes as the band being on.
float NailRemovePlayer::WoundAlpha() const {
  const engine::GameObject* wound = _view.Object(Names::Wound);
  const auto* sprite = wound ? wound->GetComponent<engine::SpriteRenderer>() : nullptr;
  return sprite ? sprite->color.a : 0.0f;
}

std::string_view NailRemovePlayer::Band() const { return _band == 0 ? Names::LeftPlaster : Names::RightPlaster; }

// An alpha of 0.7 means the left band is on, being under 0.99, but not yet the right one, which
// needs less than 0.49.
bool NailRemovePlayer::BandOn() const { return WoundAlpha() < (_band == 0 ? WoundWhole : WoundHalf); }

// The stroke count is zeroed at each band press, and the rub and wiggle may begin in either
// direction, so only the band needs resetting.
void NailRemovePlayer::Restart(engine::World& world) {
  _band = 0;
  Enter(world, Phase::WaitPincher);
}

}  // namespace clinic::autoplay
