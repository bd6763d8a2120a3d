#pragma once
// Plays a HeadLouse level as a person would, with one finger: once the
// magnifying glass has come in, works it from the lower middle of the screen,
// steering it onto the nearest louse not yet spotted (one that shows no small
// louse); once the comb has come in and shows its bar, steers its teeth onto
// the nearest louse still in the hair, until the comb leaves. Hovering on a
// louse that does not react, it backs off and comes again. It sees only the
// screen: positions through the game camera and what is shown.
#include <optional>
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class HeadLousePhase { WaitGlass, Magnify, WaitComb, Comb, WaitLeave, Done };

class HeadLousePlayer : public PhasedPlayer<HeadLousePhase> {
 public:
  using Phase = HeadLousePhase;

  struct Options {
    int hoverFrames = 30;   // on a louse this long with nothing happening: back off
    int detourFrames = 15;  // and steer this long towards the detour
    engine::Vector2 detour{0.0f, -150.0f};
    float phaseTimeout = 30.0f;
  };

  HeadLousePlayer() : HeadLousePlayer(Options{}) {}
  explicit HeadLousePlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;
  // A louse spotted or combed out is progress.
  void WatchProgress(engine::World& world) override;

 private:
  // The nearest louse on screen to `tool` that `wanted` accepts, as its screen position.
  template <typename Pred>
  std::optional<engine::Vector2> NearestLouse(engine::World& world, engine::Vector2 tool, Pred wanted) const;
  // Steers the tool onto the goal, backing off now and then when it hovers; false when there is no goal.
  void Work(engine::World& world, engine::Vector2 tool, std::optional<engine::Vector2> goal);
  int LiceLeft(bool comb) const;
  void Enter(engine::World& world, Phase phase);

  Options _options;
  int _left = -1;
  int _hovering = 0;
  int _detouring = 0;
  engine::Vector2 _detourGoal{0, 0};
};

}  // namespace clinic::autoplay
