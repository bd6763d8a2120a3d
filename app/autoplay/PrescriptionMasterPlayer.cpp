/*
 * Plays the two-page drawing game as a chain of phases: a call to Play looks at the screen, acts
 * for the current phase, and either stays in it or moves on through Enter. Both drawing phases
 * rely on Draw, which must be called with the finger already down, so the phase before each one
 * presses at the clear spot on its way out. The finger then stays down until Draw reports the
 * shape finished, and is lifted before the next phase begins.
 */
#include "app/autoplay/PrescriptionMasterPlayer.h"

#include "minigames/prescription_master/PrescriptionMasterGameplayManager.h"
#include "minigames/prescription_master/PrescriptionMasterSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintSurface.h"

namespace clinic::autoplay {

namespace Names = MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterNames;
using Flow = MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts::PrescriptionMasterGameplayManager;

namespace {

std::string Numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace

PrescriptionMasterPlayer::PrescriptionMasterPlayer(Options options)
    : PhasedPlayer("PrescriptionMasterPlayer", Names::Root, Names::Camera, Phase::WaitPencil, options.phaseTimeout) {}

void PrescriptionMasterPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitPencil:
      if (!_view.Settled(world, Names::Pencil)) return;
      // The pencil follows drags from anywhere: the finger works it from below, clear of the panel.
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::DrawFirst);
      return;

    case Phase::DrawFirst:
      if (Draw(world, Numbered(Names::ShapePrefix, 1))) {
        _finger.Lift(world);
        Enter(world, Phase::WaitSecondPage);
      }
      return;

    case Phase::WaitSecondPage:
      // The first page has gone and the camera is back on the board.
      if (_view.See(world, Numbered(Names::PagePrefix, 1))) return;
      // The page leaving the screen is not enough: pressing also waits for the camera's board
      // state, because Draw would take a lingering patient state for a finished shape.
      if (!_view.ShowsState(Names::Camera, Flow::BoardFocusTrigger)) return;
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::DrawSecond);
      return;

    case Phase::DrawSecond:
      if (Draw(world, Numbered(Names::ShapePrefix, 2))) {
        _finger.Lift(world);
        Enter(world, Phase::Done);
      }
      return;

    case Phase::Done:
      return;
  }
}

bool PrescriptionMasterPlayer::Draw(engine::World& world, const std::string& shapeName) {
  // Asked before anything else, so a finished shape is noticed even when the pencil tip or the
  // surface can no longer be found.
  if (_view.ShowsState(Names::Camera, Flow::PatientFocusTrigger)) return true;
  const auto pencil = _view.See(world, Names::PencilTip);
  const engine::GameObject* object = _view.Object(shapeName);
  const auto* shape = object ? object->GetComponent<engine::paint::PaintSurface>() : nullptr;
  if (!pencil || !shape) return false;
  const engine::Color bare = shape->baseColor;
  // A texel counts as unpainted while it equals the surface's base colour. When none is left on
  // screen there is no goal, and the finger stays down and still until the camera turns.
  const auto goal = _view.NearestTexel(world, object, *pencil, [&](const engine::Color& c) { return c == bare; });
  // Progress is reported when the tip arrives at a bare spot, not for movement alone.
  if (goal && _finger.Steer(world, *pencil, *goal)) Progress(world);
  return false;
}

// The phase is the only state this class itself resets, as it keeps no counters.
void PrescriptionMasterPlayer::Restart(engine::World& world) { Enter(world, Phase::WaitPencil); }

}  // namespace clinic::autoplay
