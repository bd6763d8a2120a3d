#pragma once
// Plays a StretchER run as a person would, with one finger: a touch starts the
// stretcher, then the finger stays on the screen and drags it sideways into
// the gap of the next row of obstacles it sees ahead, between the corridor's
// walls. When the finger nears the edge of the screen it lifts and comes down
// again in the middle. The run is over when the doctor cheers or falls.
#include <optional>

#include "app/autoplay/PhasedPlayer.h"

namespace clinic::autoplay {

enum class StretchERPhase { Start, Run, Done };

class StretchERPlayer : public PhasedPlayer<StretchERPhase> {
 public:
  using Phase = StretchERPhase;

  struct Options {
    float lookAhead = 14.0f;  // how far ahead (world units) the player looks for obstacles
    float rowDepth = 3.0f;    // obstacles this close behind the nearest one are one row
    float margin = 0.2f;      // room kept on each side of the stretcher
    float startWait = 1.0f;   // a touch that started nothing is tried again after this
    float edgeShare = 0.2f;   // a finger this near a side of the screen comes back to the middle
    Steering steering{0.35f, 16.0f, 4.0f};
    bool steer = true;  // false: touches to start, then lets the stretcher run straight
    float phaseTimeout = 50.0f;
  };

  StretchERPlayer() : StretchERPlayer(Options{}) {}
  explicit StretchERPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  // Where the stretcher should be across the corridor for the next row ahead.
  std::optional<float> LaneFor(float x, float z, float halfWidth) const;
  bool RunOver() const;

  Options _options;
  float _startZ = 0.0f;
};

}  // namespace clinic::autoplay
