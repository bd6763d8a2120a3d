#pragma once
// A harness that plays one micro game placed in its own scene, alone, the way
// the micro-game host would open it, and reports when it has closed.
//
// Seam: how a micro game is activated and heard closing belongs to the micro-game
// base, which registers it with SetActivation. Without a registration the harness
// logs that it cannot play micro games and reports itself done, unplayed.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace MiniGameSystem {
class MiniGameManager;
}

namespace MiniGameSystem::Harness {

class MicroGameHarness : public engine::Component {
 public:
  // Activates the micro game on `microGame` for `miniGame` (may be none) and calls
  // onClosed(rewardedWatched) once it has closed; false when it is no micro game.
  using Activation = std::function<bool(engine::GameObject& microGame, MiniGameSystem::MiniGameManager* miniGame,
                                        std::function<void(bool rewardedWatched)> onClosed)>;

  // Process-wide, like a type registration: it outlives worlds. Returns the previous one.
  static Activation SetActivation(Activation activation);
  static bool CanActivate();

  // ---- set with the scene ----
  engine::Weak<engine::GameObject> MicroManagerObject;
  engine::Weak<MiniGameSystem::MiniGameManager> MiniGameManager;

  // The micro game has closed and was removed; the flag says whether a rewarded ad was watched.
  engine::Event<bool> MicroGameRemoved;

  MicroGameHarness() : Component(NoUpdates{}) {}

  void Awake() override;

  bool Done() const { return _done; }
  bool Played() const { return _played; }

 private:
  void OnClosed(bool rewardedWatched);

  bool _done = false;
  bool _played = false;
};

}  // namespace MiniGameSystem::Harness
