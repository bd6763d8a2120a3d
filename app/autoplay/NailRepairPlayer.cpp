/*
 * Works through clipper, drill and brush in turn, pressing once a tool has settled and taking its
 * disappearance from view as the sign that its job is finished. What the later tools aim at is
 * recorded before their press: the places of the dirt pieces for the drill, and the unpolished
 * colour for the brush.
 */
#include "app/autoplay/NailRepairPlayer.h"

#include "minigames/nail_repair/NailRepairSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

namespace Names = MiniGames::NailRepair_Minigame::NailRepairNames;

NailRepairPlayer::NailRepairPlayer(Options options)
    : PhasedPlayer("NailRepairPlayer", Names::Root, Names::Camera, Phase::WaitClipper, options.phaseTimeout),
      _options(options) {}

void NailRepairPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitClipper:
      if (!_view.Settled(world, Names::ClipperBlade)) return;
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Clip);
      return;

    case Phase::Clip: {
      // The clipper leaves once the edge is cut.
      if (!_view.See(world, Names::ClipperBlade)) {
        _finger.Lift(world);
        Enter(world, Phase::WaitDrill);
        return;
      }
      const auto width = static_cast<float>(world.Get<engine::ScreenState>().width());
      // Tests where the next step would land, so the finger never drags past the margin. On a
      // screen 1080 wide with the defaults it may reach 1020; from there 1030 is too far and it
      // lifts.
      if (_finger.At().x + _options.clipStep > width - _options.edgeMargin) {
        _finger.Lift(world);
        _phase = Phase::ClipPause;
        return;
      }
      _finger.MoveBy(world, {_options.clipStep, 0.0f});
      return;
    }

    case Phase::ClipPause:
      // One frame up, so the next touch is a new press.
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      _phase = Phase::Clip;
      return;

    case Phase::WaitDrill: {
      if (!_view.Settled(world, Names::Drill)) return;
      if (engine::GameObject* pieces = _view.Object(Names::DirtPieces))
        _dirt.Note(world, _view, *pieces, Names::DirtPiece);
      // Until the pieces have been noted the drill is not pressed, and the noting is tried again
      // on the next call.
      if (!_dirt.Noted()) return;
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Drill);
      return;
    }

    case Phase::Drill: {
      const auto tip = _view.See(world, Names::DrillTip);
      // The drill leaves once the dirt is off.
      if (!tip) {
        _finger.Lift(world);
        Enter(world, Phase::WaitBrush);
        return;
      }
      // When no piece is left to aim at, the finger stays down and still until the drill goes out
      // of view.
      if (const auto piece = _dirt.Nearest(world, _view, *tip)) _finger.Steer(world, *tip, *piece);
      return;
    }

    case Phase::WaitBrush: {
      if (!_view.Settled(world, Names::Brush)) return;
      const engine::GameObject* nail = _view.Object(Names::Nail);
      const auto* surface = nail ? nail->GetComponent<engine::paint::PaintSurface>() : nullptr;
      if (!surface) return;
      // The corner texel stands for the whole unpolished nail, so it has to be read before the
      // brush is pressed.
      _bare = surface->Texel(0, 0);
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Brush);
      return;
    }

    case Phase::Brush: {
      const auto tip = _view.See(world, Names::BrushTip);
      // The brush is put aside once the nail is polished.
      if (!tip) {
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      const engine::Color bare = _bare;
      // The match is exact: a texel whose colour has changed at all no longer counts as bare. With
      // none left, the finger waits for the brush to leave.
      if (const auto spot = _view.NearestTexel(world, _view.Object(Names::Nail), *tip,
                                               [&](const engine::Color& c) { return c == bare; }))
        _finger.Steer(world, *tip, *spot);
      return;
    }

    case Phase::Done:
      return;
  }
}

// Forgets the noted dirt, so that WaitDrill notes the pieces afresh; _bare needs no reset because
// WaitBrush reads it again.
void NailRepairPlayer::Restart(engine::World& world) {
  _dirt.Clear();
  Enter(world, Phase::WaitClipper);
}

}  // namespace clinic::autoplay
