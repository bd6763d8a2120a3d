#include "app/autoplay/SunBurnPlayer.h"

#include "minigames/sun_burn/SunBurnSettings.h"
#include "platform/engine/World.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

namespace Names = MiniGames::SunBurn_Minigame::SunBurnNames;

namespace {
constexpr std::string_view PhaseNames[] = {"WaitCompress", "Compress", "WaitSalve", "Salve",
                                           "WaitBandage",  "Bandage",  "Done"};
// The bandage rolls this share of the burn's half width from its middle before turning.
constexpr float BandageTurn = 0.45f;
// The finger strokes no nearer to the screen's sides than this share of its width.
constexpr float ScreenMargin = 0.1f;
}  // namespace

SunBurnPlayer::SunBurnPlayer(Options options)
    : PhasedPlayer("SunBurnPlayer", Names::Root, Names::Camera, Phase::WaitCompress, options.phaseTimeout, PhaseNames),
      _options(options) {}

bool SunBurnPlayer::PressWhenSettled(engine::World& world, std::string_view tool) {
  if (!_view.Settled(world, tool)) return false;
  // The tools follow drags from anywhere: the finger works them from below, clear of the panel.
  _finger.Press(world, PlayerFinger::ClearSpot(world));
  return true;
}

bool SunBurnPlayer::LeftScreen(engine::World& world, std::string_view tool, Phase next) {
  if (_view.See(world, tool)) return false;
  _finger.Lift(world);
  Enter(world, next);
  return true;
}

void SunBurnPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitCompress:
      if (PressWhenSettled(world, Names::Compress)) Enter(world, Phase::Compress);
      return;

    case Phase::Compress: {
      if (LeftScreen(world, Names::Compress, Phase::WaitSalve)) return;
      // Sideways onto the red burn: up and down only tilts the pad.
      const auto pad = _view.See(world, Names::CompressPad);
      const auto burn = _view.See(world, Names::Burn);
      if (pad && burn) _finger.Steer(world, *pad, {burn->x, pad->y});
      return;
    }

    case Phase::WaitSalve:
      if (PressWhenSettled(world, Names::Salve)) Enter(world, Phase::Salve);
      return;

    case Phase::Salve:
      // Held down, the tube squeezes until the treatment moves on.
      LeftScreen(world, Names::Salve, Phase::WaitBandage);
      return;

    case Phase::WaitBandage:
      if (PressWhenSettled(world, Names::Bandage)) Enter(world, Phase::Bandage);
      return;

    case Phase::Bandage: {
      if (LeftScreen(world, Names::Bandage, Phase::Done)) return;
      if (!_finger.Down()) {
        _finger.Press(world, PlayerFinger::ClearSpot(world));
        return;
      }
      const auto roll = _view.See(world, Names::Bandage);
      const auto end = _view.SurfacePoint(world, Names::Burn, {_side * BandageTurn, 0.0f});
      if (!roll || !end) return;
      // Each drag rolls it one step whatever its length: short even strokes, turning at the burn's ends.
      if ((*roll - *end).x * _side >= 0.0f) {
        _side = -_side;
        Progress(world);
      }
      const float width = static_cast<float>(world.Get<engine::ScreenState>().width());
      const float next = _finger.At().x + _side * _options.rollStep;
      if (next < width * ScreenMargin || next > width * (1.0f - ScreenMargin)) {
        _finger.Lift(world);  // out of room: take hold again in the middle
        return;
      }
      _finger.MoveBy(world, {_side * _options.rollStep, 0.0f});
      return;
    }

    case Phase::Done:
      return;
  }
}

void SunBurnPlayer::Restart(engine::World& world) {
  _side = -1.0f;
  Enter(world, Phase::WaitCompress);
}

}  // namespace clinic::autoplay
