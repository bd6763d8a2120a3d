#include "app/autoplay/EarWaxPlayer.h"

#include <limits>
#include <string>

#include "minigames/earwax/EarWaxSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace clinic::autoplay {

namespace Names = MiniGames::Earwax_Minigame::EarWaxNames;

EarWaxPlayer::EarWaxPlayer(Options options)
    : PhasedPlayer("EarWaxPlayer", Names::Root, Names::Camera, Phase::Rinse, options.phaseTimeout), _options(options) {}

void EarWaxPlayer::Play(engine::World& world) {
  const double now = world.Time().unscaledTime;
  const auto budOnScreen = _view.See(world, Names::CottonMoving);

  switch (_phase) {
    case Phase::Rinse: {
      if (budOnScreen) {
        _finger.Lift(world);
        Enter(world, Phase::WaitBud);
        return;
      }
      if (!_finger.Down()) {
        auto ear = _view.See(world, Names::Ear);
        if (!ear) return;
        _finger.Press(world, *ear);
        _pressedAt = now;
        _sawSpray = false;
        return;
      }
      const bool running = JetsRunning();
      _sawSpray = _sawSpray || running;
      const bool stopped = _sawSpray && !running;
      const bool neverStarted = !_sawSpray && now - _pressedAt >= _options.noSprayRetry;
      const bool heldLongEnough = _options.releaseAfter > 0 && now - _pressedAt >= _options.releaseAfter;
      if (stopped || neverStarted || heldLongEnough) {
        _finger.Lift(world);
        _phase = Phase::RinsePause;
      }
      return;
    }

    case Phase::RinsePause:
      // One frame up, so the next touch is a new press.
      _phase = Phase::Rinse;
      return;

    case Phase::WaitBud:
      if (!_view.Settled(world, Names::CottonMoving)) return;
      // The bud follows drags from anywhere: the finger works it from below, clear of the panel.
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Wipe);
      return;

    case Phase::Wipe: {
      engine::GameObject* wax = NextWax();
      auto goal = _view.See(world, wax);
      if (!wax || !budOnScreen || !goal) {
        // Nothing left to wipe, or the bud is on its way out.
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      auto tipOnScreen = _view.See(world, Names::CottonTip);
      if (tipOnScreen) _finger.Steer(world, *tipOnScreen, *goal);
      if (wax != _lastGoal.Get()) {
        _lastGoal = wax;
        Progress(world);  // a new piece is progress
      }
      return;
    }

    case Phase::Done:
      return;
  }
}

// The water on screen: the spray's first jet emits.
bool EarWaxPlayer::JetsRunning() const {
  engine::GameObject* jet = _view.Object(std::string(Names::Jet) + "0");
  const engine::ParticleSystem* system = jet ? jet->GetComponent<engine::ParticleSystem>() : nullptr;
  return system && jet->activeInHierarchy() && system->isEmitting();
}

// The nearest piece still in the ear (collected ones ride on the bud's tip).
engine::GameObject* EarWaxPlayer::NextWax() const {
  engine::GameObject* tip = _view.Object(Names::CottonTip);
  engine::GameObject* ear = _view.Object(Names::Ear);
  if (!tip || !ear) return nullptr;
  engine::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  engine::Transform& earTransform = ear->transform();
  for (int i = 0; i < earTransform.childCount(); ++i) {
    engine::GameObject& piece = earTransform.GetChild(i)->gameObject();
    if (piece.name().rfind(Names::WaxPrefix, 0) != 0) continue;
    const float d = glm::length(piece.transform().position() - tip->transform().position());
    if (d < bestDistance) {
      bestDistance = d;
      best = &piece;
    }
  }
  return best;
}

}  // namespace clinic::autoplay
