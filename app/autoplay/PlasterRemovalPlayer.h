#pragma once
// Plays a PlasterRemoval level as a person would, with one finger: once the saw
// has come to the cast it presses below the cast and steers the saw onto the
// nearest cut mark still showing, pressing again when the mark stays put (a
// new touch runs the saw) and passing over marks the saw cannot reach; when
// the saw has gone it holds the finger down and steers the hammer's head over
// the nearest piece still in place until none is left. It sees only the
// screen: positions through the game camera and which marks are drawn.
#include <optional>
#include <vector>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class PlasterRemovalPhase { WaitSaw, Saw, WaitHammer, Hammer, Done };

class PlasterRemovalPlayer : public PhasedPlayer<PlasterRemovalPhase> {
 public:
  using Phase = PlasterRemovalPhase;

  struct Options {
    float holdOnMarkSeconds = 0.9f;  // on a mark this long without a cut: press again
    float reachMarkSeconds = 2.0f;   // steering this long without getting there: the saw cannot reach it
    float phaseTimeout = 30.0f;
  };

  PlasterRemovalPlayer() : PlasterRemovalPlayer(Options{}) {}
  explicit PlasterRemovalPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;
  void WatchProgress(engine::World& world) override;

 private:
  // The cut marks drawn now.
  std::vector<engine::GameObject*> Marks() const;
  void PlaySaw(engine::World& world);
  void PlayHammer(engine::World& world);
  bool Skipped(const engine::GameObject* mark) const;

  Options _options;
  engine::Weak<engine::GameObject> _goal;
  double _goalSince = 0;
  double _onGoalSince = -1;
  bool _pressedAgain = false;
  bool _liftedForPress = false;
  std::vector<engine::Weak<engine::GameObject>> _skipped;
  std::size_t _marksShown = 0;
  PiecesInPlace _pieces;
};

}  // namespace clinic::autoplay
