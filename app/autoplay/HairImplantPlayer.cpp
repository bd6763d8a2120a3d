/*
 * Plays the hair implant level in two parts: two plasters are peeled off one after the other, then
 * two tools are steered over their patches. Plaster, Hold, Peel and PeelPause form a loop that
 * both plasters share, with _plaster telling which one is meant. The painting phases call Paint
 * once per frame, but they end by what the scene shows, the patch or the tool going away, and not
 * by Paint's result. The values noted at the press are what Peel measures against, so Plaster must
 * come before it.
 */
#include "app/autoplay/HairImplantPlayer.h"

#include "minigames/hair_implant/HairImplantSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintSurface.h"

namespace clinic::autoplay {

namespace Names = MiniGames::HairImplant_Minigame::HairImplantNames;

HairImplantPlayer::HairImplantPlayer(Options options)
    : PhasedPlayer("HairImplantPlayer", Names::Root, Names::Camera, Phase::Plaster, options.phaseTimeout),
      _options(options) {}

void HairImplantPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::Plaster: {
      if (!_view.Settled(world, PlasterName())) return;
      const auto at = _view.See(world, PlasterName());
      _finger.Press(world, *at);
      // The place is noted at the press, because Peel tells by the distance from it whether the
      // plaster has come off.
      _plasterAtPress = _view.Object(PlasterName())->transform().position();
      _dragged = 0;
      Enter(world, Phase::Hold);
      return;
    }

    case Phase::Hold:
      if (PhaseSeconds(world) >= _options.liftWaitSeconds) Enter(world, Phase::Peel);
      return;

    case Phase::Peel: {
      const engine::GameObject* plaster = _view.Object(PlasterName());
      // A plaster that no longer exists counts as off, as does one that has moved more than 0.01
      // units from where it was pressed.
      const bool off = !plaster || glm::length(plaster->transform().position() - _plasterAtPress) > 0.01f;
      if (off) {
        _finger.Lift(world);
        // _plaster goes from 0 to 1 after the first plaster, which leads back through PeelPause to
        // the second, and to 2 after that one, which moves on to the roll-on.
        ++_plaster;
        Enter(world, _plaster < 2 ? Phase::PeelPause : Phase::WaitRollOn);
        return;
      }
      // A default step of (6, 6) is about 8.5 pixels long, so the reach of 400 is met after 48
      // steps. _plaster stays unchanged here, so the same plaster is tried again.
      if (_dragged >= _options.peelReach) {
        // Still stuck: let go and take hold of it again.
        _finger.Lift(world);
        Enter(world, Phase::PeelPause);
        return;
      }
      _finger.MoveBy(world, _options.peelStep);
      _dragged += glm::length(_options.peelStep);
      return;
    }

    case Phase::PeelPause:
      // One frame up, so the next touch is a new press.
      Enter(world, Phase::Plaster);
      return;

    case Phase::WaitRollOn:
      if (!_view.Settled(world, Names::RollOnPivot)) return;
      // The tools follow drags from anywhere: the finger works them from below, clear of the panel.
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::RollOn);
      return;

    case Phase::RollOn: {
      const engine::GameObject* patch = _view.Object(Names::BaldArea);
      if (!patch || !patch->activeInHierarchy()) {
        // With the option off, the finger stays down through the change of tools, and WaitHairTool
        // then skips its own press.
        if (_options.liftBeforeHairTool) _finger.Lift(world);
        Enter(world, Phase::WaitHairTool);
        return;
      }
      Paint(world, Names::RollOnPivot, Names::BaldArea);
      return;
    }

    case Phase::WaitHairTool:
      if (!_view.Settled(world, Names::HairToolPivot)) return;
      if (!_finger.Down()) _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Hair);
      return;

    case Phase::Hair:
      // The tool leaves once the hair is done.
      if (!_view.See(world, Names::HairToolPivot)) {
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      Paint(world, Names::HairToolPivot, Names::Hair);
      return;

    case Phase::Done:
      return;
  }
}

// Gives false also when the tool is not seen or the patch has no paint surface, so false alone
// does not prove that the patch is finished.
bool HairImplantPlayer::Paint(engine::World& world, std::string_view toolName, std::string_view patchName) {
  const auto tool = _view.See(world, toolName);
  const engine::GameObject* object = _view.Object(patchName);
  const auto* patch = object ? object->GetComponent<engine::paint::PaintSurface>() : nullptr;
  if (!tool || !patch) return false;
  // The nearest spot that still shows the bare surface.
  const engine::Color bare = patch->baseColor;
  // A texel counts as bare only if its colour equals the base colour exactly; a faint trace of
  // paint is enough to leave it out. The search starts from the tool's present position, so the
  // goal moves on as texels are covered.
  const auto goal = _view.NearestTexel(world, object, *tool, [&](const engine::Color& c) { return c == bare; });
  if (!goal) return false;
  _finger.Steer(world, *tool, *goal);
  return true;
}

// The drag length and the noted position need no reset, because the Plaster phase sets both at its
// next press.
void HairImplantPlayer::Restart(engine::World& world) {
  _plaster = 0;
  Enter(world, Phase::Plaster);
}

std::string_view HairImplantPlayer::PlasterName() const {
  return _plaster == 0 ? Names::FirstPlaster : Names::SecondPlaster;
}

}  // namespace clinic::autoplay
