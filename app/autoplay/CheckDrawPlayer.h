#pragma once
// Plays a CheckDraw level as a person would, with one finger: holds the
// syringe that moves the clipboard's heart rate toward its target until the
// number is in range, then taps the ventilator until its tap hint goes.
#include <string>

#include "app/autoplay/TouchPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace clinic::autoplay {

// It reads only what is on screen: the clipboard's number and icons, where the
// syringes and the ventilator are, and whether the tap hint shows.
class CheckDrawPlayer : public TouchPlayer {
 public:
  struct Options {
    // The range the clipboard asks for.
    int lowestRate = 70;
    int highestRate = 75;
    // A held syringe that changes nothing in this time is let go and pressed again.
    float unchangedSeconds = 0.5f;
    int framesBetweenTaps = 4;
  };

  CheckDrawPlayer() : CheckDrawPlayer(Options{}) {}
  explicit CheckDrawPlayer(Options options) : _options(options) {}

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }

 private:
  enum class Phase { HeartRate, Breathing, Done };

  void PlayHeartRate(engine::World& world);
  void PlayBreathing(engine::World& world);
  std::optional<int> ShownRate(engine::World& world) const;

  Options _options;
  Phase _phase = Phase::HeartRate;
  std::string _rateAtPress;
  double _pressedAt = 0;
  bool _sawTapHint = false;
  int _frame = 0;
};

}  // namespace clinic::autoplay
