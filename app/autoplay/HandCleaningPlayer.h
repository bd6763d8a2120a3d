#pragma once
// Plays a HandCleaning level as a person would, with one finger: once the soap
// hand answers, rubs the soap over each dirt spot and then over the hands until
// the soap hand leaves; holds the hands under the water and moves every part
// of them through the stream until they leave; then taps quickly until the
// gloves are on. It sees only the screen: objects through the game camera and
// what they show.
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"

namespace clinic::autoplay {

enum class HandCleaningPhase { WaitSoap, Soap, WaitWater, Rinse, WaitBar, TapDown, TapUp, Done };

class HandCleaningPlayer : public PhasedPlayer<HandCleaningPhase> {
 public:
  using Phase = HandCleaningPhase;

  struct Options {
    float lookSeconds = 0.3f;
    float responseSeconds = 0.5f;
    // Lift the finger once the soap has been on every dirt spot (0: hold until the soap hand leaves).
    bool liftAfterSpots = false;
    float waypointSeconds = 2.0f;
    int tapFrames = 3;  // frames down, then frames up, for each tap
    float phaseTimeout = 40.0f;
    Steering steering = GentleSteering;
  };

  HandCleaningPlayer() : HandCleaningPlayer(Options{}) {}
  explicit HandCleaningPlayer(Options options);

  int Taps() const { return _taps; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  void Enter(engine::World& world, Phase phase);
  // The dirt spots on screen, Dirt0 onwards.
  int DirtSpotsShown(engine::World& world) const;
  void Soap(engine::World& world);
  void Rinse(engine::World& world);

  Options _options;
  int _frames = 0;
  int _taps = 0;
  int _spots = 0;
};

}  // namespace clinic::autoplay
