#pragma once
// Plays an EKGtest level as a person would, with one finger: takes each
// electrode still hanging free and moves it over the patient's chest, row by
// row, until it turns over onto its point; then taps while the prompt asks for
// it.
#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class EKGTestPhase { Electrodes, Taps, Done };

// It reads only what is on screen: where the electrodes and the patient are,
// which electrodes have turned over onto the chest, and whether the tap prompt
// shows.
class EKGTestPlayer : public PhasedPlayer<EKGTestPhase> {
 public:
  using Phase = EKGTestPhase;

  struct Options {
    float steerShare = 0.5f;  // of the screen distance to the next spot, per frame
    float maxStep = 25.0f;
    // The search over the chest: rows, its half size as a share of the screen's width, one leg's time at most.
    int searchRows = 9;
    float searchReach = 0.3f;
    float searchLegSeconds = 1.0f;
    int followFrames = 30;  // an electrode that has not moved by then was not taken: pressed again
    int framesBetweenTaps = 3;
    float phaseTimeout = 30.0f;
  };

  EKGTestPlayer() : EKGTestPlayer(Options{}) {}
  explicit EKGTestPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  void PlayElectrodes(engine::World& world);
  void PlayTaps(engine::World& world);
  // On its point an electrode shows turned over.
  static bool TurnedOver(const engine::GameObject& electrode);

  Options _options;
  engine::Weak<engine::GameObject> _held;
  engine::Vector2 _heldFrom{0, 0};
  bool _following = false;
  int _frame = 0;
};

}  // namespace clinic::autoplay
