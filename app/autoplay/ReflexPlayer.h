#pragma once
// Plays a Reflex level as a person would, with one finger: once the circles on
// her eye appear, holds the thumb down and steers the penlight onto each circle
// in turn until it has filled and left; then, for each leg, watches the gauge
// and taps when its swinging arrow points between the zone's two marks, until
// the camera leaves. It sees only the screen: objects through the game camera
// and what they show.
#include <optional>
#include <string>
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"

namespace clinic::autoplay {

enum class ReflexPhase { WaitCircles, Light, Hit, Done };

class ReflexPlayer : public PhasedPlayer<ReflexPhase> {
 public:
  using Phase = ReflexPhase;

  struct Options {
    // Taps only outside the zone (a player who never strikes right).
    bool missHits = false;
    int tapFrames = 3;  // frames down, then frames up, for each tap
    float phaseTimeout = 30.0f;
    Steering steering = GentleSteering;
  };

  ReflexPlayer() : ReflexPlayer(Options{}) {}
  explicit ReflexPlayer(Options options);

  int CirclesLit() const { return _circlesLit; }
  int Taps() const { return _taps; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  void Light(engine::World& world);
  void Hit(engine::World& world);
  // The first circle still on her eye that has not filled; none when all have.
  std::optional<std::string> NextCircle(engine::World& world) const;
  // Where the arrow of the gauge on screen points against its zone: inside, well outside, or unseen.
  enum class Aim { Unseen, Inside, Between, Outside };
  Aim ArrowAim(engine::World& world) const;

  Options _options;
  int _circlesLit = 0;
  int _taps = 0;
  int _tapFrames = 0;  // frames into the current tap; 0 when none is under way
};

}  // namespace clinic::autoplay
