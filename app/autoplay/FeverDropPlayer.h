#pragma once
// Plays a FeverDrop level as a person would, with one finger: presses and waits
// for the cold bag to touch her face, then wipes it row by row until the bag
// leaves; steers the thermometer's tip into her mouth and holds it there; slides
// the doctor's hand over her mouth and holds to pour pills until she smiles. It
// sees only the screen: objects through the game camera and what they show.
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"

namespace clinic::autoplay {

enum class FeverDropPhase { WaitBag, Dive, Wipe, WaitThermometer, Measure, WaitHand, AimHand, Pour, Done };

class FeverDropPlayer : public PhasedPlayer<FeverDropPhase> {
 public:
  using Phase = FeverDropPhase;

  struct Options {
    float lookSeconds = 0.3f;
    float diveSeconds = 0.6f;  // holding still after the press, so the bag reaches her face
    // A tool that does not follow the finger this long after a press is not in play yet.
    float responseSeconds = 0.5f;
    float waypointSeconds = 2.0f;
    float phaseTimeout = 40.0f;
    Steering steering = GentleSteering;
  };

  FeverDropPlayer() : FeverDropPlayer(Options{}) {}
  explicit FeverDropPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  void Enter(engine::World& world, Phase phase);

  Options _options;
  double _onTargetSince = -1;
};

}  // namespace clinic::autoplay
