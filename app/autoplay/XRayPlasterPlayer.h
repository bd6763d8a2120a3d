#pragma once
// Plays an XRayPlaster level as a person would, with one finger: holds the
// X-ray device from the lower middle of the screen and steers it onto the
// fracture spot until the spot is gone, then taps each time the bandage roll
// stops with its tap prompt, until the finished plaster shows. It sees only
// the screen: positions through the game camera and what is shown.
#include "app/autoplay/PhasedPlayer.h"

namespace clinic::autoplay {

enum class XRayPlasterPhase { WaitDevice, Scan, Bandage, Done };

class XRayPlasterPlayer : public PhasedPlayer<XRayPlasterPhase> {
 public:
  using Phase = XRayPlasterPhase;

  struct Options {
    int framesBetweenTaps = 6;
    float phaseTimeout = 30.0f;
  };

  XRayPlasterPlayer() : XRayPlasterPlayer(Options{}) {}
  explicit XRayPlasterPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  Options _options;
};

}  // namespace clinic::autoplay
