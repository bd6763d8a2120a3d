#pragma once
// Plays a DentalTomography level as a person would, with one finger: drags the
// scanner head until both gauge arrows stand in their windows, then, once the
// camera has turned to the teeth, taps every tooth mark still shown.
#include <optional>
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class DentalTomographyPhase { Scanner, Teeth, Done };

// It reads only what is on screen: the arrows and windows of the gauges, the
// camera's turn and the tooth marks.
class DentalTomographyPlayer : public PhasedPlayer<DentalTomographyPhase> {
 public:
  using Phase = DentalTomographyPhase;

  struct Options {
    // Pixels of drag per unit of gauge distance, and at most this many per frame.
    float gain = 3000.0f;
    float maxStep = 15.0f;
    int framesBetweenTaps = 6;
    // Frames of dragging without the head turning before the finger is lifted and put down again.
    int stuckFrames = 20;
    float phaseTimeout = 30.0f;
  };

  DentalTomographyPlayer() : DentalTomographyPlayer(Options{}) {}
  explicit DentalTomographyPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  void PlayScanner(engine::World& world);
  void PlayTeeth(engine::World& world);
  // How far the gauge's arrow is from its window (0 inside), in the gauge's own units.
  std::optional<float> ToWindow(std::string_view gauge) const;

  Options _options;
  int _frame = 0;
  engine::Quaternion _lastLook{1, 0, 0, 0};
};

}  // namespace clinic::autoplay
