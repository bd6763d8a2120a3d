/*
 * Plays the level in three working phases: press once the device has settled, steer it until the
 * target spot is out of view, then tap at the prompts until the finished plaster shows. The finger
 * pressed in the first phase stays down through Scan, which lifts it before Bandage begins.
 */
#include "app/autoplay/XRayPlasterPlayer.h"

#include "minigames/xray_plaster/XRayPlasterSettings.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::XRayPlaster_Minigame::XRayPlasterNames;

XRayPlasterPlayer::XRayPlasterPlayer(Options options)
    : PhasedPlayer("XRayPlasterPlayer", Names::Root, Names::Camera, Phase::WaitDevice, options.phaseTimeout),
      _options(options) {}

void XRayPlasterPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitDevice:
      if (!_view.Settled(world, Names::Device)) return;
      // The device follows drags from anywhere: the finger works it from below, clear of the panel.
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Scan);
      return;

    case Phase::Scan: {
      const auto spot = _view.See(world, Names::TargetSpot);
      if (!spot) {
        _finger.Lift(world);
        Enter(world, Phase::Bandage);
        return;
      }
      // With the device out of view, this call steers nothing and the finger stays down.
      if (const auto device = _view.See(world, Names::Device)) _finger.Steer(world, *device, *spot);
      return;
    }

    case Phase::Bandage: {
      // Checked before the prompt, so no further tap is made once the plaster shows.
      if (_view.Shown(Names::FinishedPlaster)) {
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      const bool prompted = _view.Shown(Names::TapPrompt) != nullptr;
      // A true result only reports progress, since the finished plaster alone ends this phase.
      if (TapWhilePrompted(world, prompted, PlayerFinger::ClearSpot(world), _options.framesBetweenTaps))
        Progress(world);
      return;
    }

    case Phase::Done:
      return;
  }
}

void XRayPlasterPlayer::Restart(engine::World& world) { Enter(world, Phase::WaitDevice); }

}  // namespace clinic::autoplay
