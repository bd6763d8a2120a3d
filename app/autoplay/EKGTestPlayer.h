#pragma once
// Plays an EKGtest level as a person would, with one finger: drags each
// hanging electrode onto the point of its colour, then taps while the prompt
// asks for it.

#include "app/autoplay/TouchPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace clinic::autoplay {

// It reads only what is on screen: where the electrodes and the coloured points
// are, which electrodes still hang free, and whether the tap prompt shows.
class EKGTestPlayer : public TouchPlayer {
 public:
  struct Options {
    float steerShare = 0.5f;  // of the screen distance to the point, per frame
    float maxStep = 25.0f;
    int giveUpFrames = 120;  // a drag that does not get there is let go and started again
    int framesBetweenTaps = 3;
  };

  EKGTestPlayer() : EKGTestPlayer(Options{}) {}
  explicit EKGTestPlayer(Options options) : _options(options) {}

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }

 private:
  enum class Phase { Electrodes, Taps, Done };

  void PlayElectrodes(engine::World& world);
  void PlayTaps(engine::World& world);

  Options _options;
  Phase _phase = Phase::Electrodes;
  engine::Weak<engine::GameObject> _held;
  bool _sawPrompt = false;
  int _frame = 0;
};

}  // namespace clinic::autoplay
