#pragma once
// Plays a WhoBitMe level as a person would, with one finger: once the suction
// cup rests on the arm it taps beside it until the poison shows; once the
// salve rests over the neck it holds the spray down and steers the nozzle onto
// each bite whose marker still shows, staying until the marker goes; once the
// epipen rests beside the leg it taps while the charge bar shows, and when the
// injection bar shows it holds a finger down until the bar has run out. It
// sees only the screen: what shows, where, at what scale, and the bar's fill.
#include <optional>
#include <string>
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class WhoBitMePhase { WaitCup, Pump, WaitSalve, Spray, WaitEpipen, Charge, WaitInjection, Inject, Done };

class WhoBitMePlayer : public PhasedPlayer<WhoBitMePhase> {
 public:
  using Phase = WhoBitMePhase;

  struct Options {
    int pumpFrames = 8;    // frames between taps on the cup
    int chargeFrames = 5;  // frames between taps on the epipen
    float phaseTimeout = 30.0f;
  };

  WhoBitMePlayer() : WhoBitMePlayer(Options{}) {}
  explicit WhoBitMePlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;
  void WatchProgress(engine::World& world) override;

 private:
  // The level set-up on screen and what shows in it.
  engine::GameObject* Level() const;
  engine::GameObject* InLevel(std::string_view name) const;
  std::optional<engine::Vector2> See(engine::World& world, std::string_view name) const;
  bool Settled(engine::World& world, std::string_view name);
  // Where a finger on the touch area reaches the game: below the middle, clear of the panel
  // and of anything floating over the game (a money bubble); none while all is covered.
  std::optional<engine::Vector2> FreeSpot(engine::World& world) const;
  // The object shows at more than half its size.
  bool ShowsLarge(const engine::GameObject* object) const;
  // The bite still marked nearest to `from` on screen; none when every bite is clean.
  std::optional<engine::Vector2> NearestMarkedBite(engine::World& world, engine::Vector2 from);

  Options _options;
  int _marked = -1;  // bites still marked, as last counted
};

}  // namespace clinic::autoplay
