#pragma once
// Plays a DentalTomography level as a person would, with one finger: drags the
// scanner head until both gauge arrows stand in their windows, then taps every
// marked tooth.

#include "app/autoplay/TouchPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace clinic::autoplay {

// It reads only what is on screen: the arrows and windows of the gauges, the
// drag area while it is there, and the tooth marks.
class DentalTomographyPlayer : public TouchPlayer {
 public:
  struct Options {
    // Pixels of drag per unit of gauge distance, and at most this many per frame.
    float gain = 3000.0f;
    float maxStep = 15.0f;
    int framesBetweenTaps = 6;
    // Frames of dragging without the head turning before the finger is lifted and put down again.
    int stuckFrames = 20;
  };

  DentalTomographyPlayer() : DentalTomographyPlayer(Options{}) {}
  explicit DentalTomographyPlayer(Options options) : _options(options) {}

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }

 private:
  enum class Phase { Scanner, Teeth, Done };

  void PlayScanner(engine::World& world);
  void PlayTeeth(engine::World& world);
  // How far the gauge's arrow is from its window (0 inside), in the gauge's own units.
  static std::optional<float> ToWindow(engine::World& world, std::string_view gauge);

  Options _options;
  Phase _phase = Phase::Scanner;
  bool _sawMarks = false;
  int _frame = 0;
  engine::Quaternion _lastLook{1, 0, 0, 0};
};

}  // namespace clinic::autoplay
