#pragma once
// Plays an IceHypothermia level as a person would, with one finger: once the
// torch has arrived, it holds a finger down on the lower screen (which lights
// the torch) and steers the flame onto the nearest ice spot still frozen,
// rubbing it back and forth across the spot until the spot melts, then the
// next one, until the torch leaves. It sees only the screen: the torch, the
// spots and their sparkles.
#include <cstddef>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace clinic::autoplay {

class IceHypothermiaPlayer : public Player {
 public:
  struct Options {
    float rub = 30.0f;  // pixels either side of the spot's middle
    float phaseTimeout = 30.0f;
  };

  enum class Phase { WaitTorch, Melt, WaitLeave, Done };

  IceHypothermiaPlayer() : IceHypothermiaPlayer(Options{}) {}
  explicit IceHypothermiaPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  Phase CurrentPhase() const { return _phase; }
  bool GaveUp() const { return _gaveUp; }

 private:
  bool FindGame(engine::World& world);
  // A spot still frozen: shown, and not sparkling.
  bool Frozen(const engine::GameObject* spot) const;
  // The nearest frozen spot to the flame on screen, or none.
  const engine::GameObject* NextSpot(engine::World& world, engine::Vector2 flame) const;
  void Enter(engine::World& world, Phase phase);

  Options _options;
  Phase _phase = Phase::WaitTorch;
  GameView _view;
  PlayerFinger _finger;
  double _phaseStart = 0;
  bool _gaveUp = false;
  const engine::GameObject* _spot = nullptr;
  std::size_t _corner = 0;
};

}  // namespace clinic::autoplay
