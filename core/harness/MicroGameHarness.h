#pragma once
// A harness that plays one micro game placed in its own scene, alone, the way
// the micro-game host would open it, and reports when it has closed.
//
// Seam: how a micro game is activated, heard closing and closed belongs to the
// micro-game base, which registers it with SetActivation and SetClosing. Without an
// activation the harness logs that it cannot play micro games and reports itself
// done, unplayed.
//
// The harness stands in for the level a micro game is opened on: a micro game that
// stays open for the whole level (the toolset, the key bubble, the progression bar)
// is closed when the stand-in level ends, as a level's finish closes it.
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

  // Closes the micro game on `microGame` as the host does at a level's finish.
  using Closing = std::function<void(engine::GameObject& microGame)>;

  // Process-wide, like a type registration: it outlives worlds. Return the previous one.
  static Activation SetActivation(Activation activation);
  static Closing SetClosing(Closing closing);
  static bool CanActivate();

  // ---- set with the scene ----
  engine::Weak<engine::GameObject> MicroManagerObject;
  engine::Weak<MiniGameSystem::MiniGameManager> MiniGameManager;
  // Unscaled seconds the stand-in level lasts (a micro game may stop the level's time).
  float StandInLevelSeconds = 60.0f;

  // The micro game has closed and was removed; the flag says whether a rewarded ad was watched.
  engine::Event<bool> MicroGameRemoved;

  void Awake() override;
  void Update() override;

  bool Done() const { return _done; }
  bool Played() const { return _played; }
  // It was still open when the stand-in level ended.
  bool ClosedByLevelEnd() const { return _closedByLevelEnd; }
  bool RewardedWatched() const { return _rewardedWatched; }

 private:
  void OnClosed(bool rewardedWatched);

  bool _done = false;
  bool _played = false;
  bool _closedByLevelEnd = false;
  bool _rewardedWatched = false;
  double _startedAt = 0;
};

}  // namespace MiniGameSystem::Harness
