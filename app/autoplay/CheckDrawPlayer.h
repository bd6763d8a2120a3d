#pragma once
// Plays a CheckDraw level as a person would, with one finger: holds the
// syringe that moves the clipboard's heart rate toward its target until the
// number is in range, then taps the ventilator until its tap hint goes.
#include <optional>
#include <string>

#include "app/autoplay/PhasedPlayer.h"

namespace clinic::autoplay {

// It reads only what is on screen: the clipboard's number and icons, where the
// syringes and the ventilator are, and whether the tap hint shows.
enum class CheckDrawPhase { HeartRate, Breathing, Done };

class CheckDrawPlayer : public PhasedPlayer<CheckDrawPhase> {
 public:
  using Phase = CheckDrawPhase;

  struct Options {
    // The range the clipboard asks for.
    int lowestRate = 70;
    int highestRate = 75;
    // A held syringe that changes nothing in this time is let go and pressed again.
    float unchangedSeconds = 0.5f;
    int framesBetweenTaps = 4;
    float phaseTimeout = 30.0f;
  };

  CheckDrawPlayer() : CheckDrawPlayer(Options{}) {}
  explicit CheckDrawPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  void PlayHeartRate(engine::World& world);
  void PlayBreathing(engine::World& world);
  std::string RateLabel() const;
  std::optional<int> ShownRate() const;

  Options _options;
  std::string _rateAtPress;
  double _pressedAt = 0;
};

}  // namespace clinic::autoplay
