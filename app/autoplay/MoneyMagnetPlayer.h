#pragma once
// Plays a MoneyMagnet level as a person would, with one finger: holds the
// finger down and drags the magnet's tip onto the coin (pressing again when
// the magnet does not pick it up), then lifts the coin above the wall's top,
// carries it across and lowers it onto the piggy bank. A player told to fail
// carries it into the wall again and again until the damage bar is full. It
// sees only the screen: objects through the game camera and what they show.
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class MoneyMagnetPhase { Reach, Carry, Crash, Done };

class MoneyMagnetPlayer : public PhasedPlayer<MoneyMagnetPhase> {
 public:
  using Phase = MoneyMagnetPhase;

  struct Options {
    // Knocks the held coin into the wall until the damage bar is full.
    bool crashIntoWall = false;
    float phaseTimeout = 30.0f;
  };

  MoneyMagnetPlayer() : MoneyMagnetPlayer(Options{}) {}
  explicit MoneyMagnetPlayer(Options options);

  // Times the coin was seen picked up.
  int PickUps() const { return _pickUps; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;
  // Above the thumb's spot and below the game panel's middle: the magnet's way to the coin and over the
  // wall needs room in every direction.
  engine::Vector2 PressSpot(engine::World& world) const override;

 private:
  void Reach(engine::World& world);
  void Carry(engine::World& world);
  void Crash(engine::World& world);
  bool CoinHeld() const;
  // Lifts the finger when it has reached the screen's edge; true when it did.
  bool Regrip(engine::World& world);
  // The damage bar's fill as it shows, 0 when it is not on screen.
  float DamageShown() const;

  Options _options;
  double _onCoinSince = -1;
  engine::Vector2 _carryFrom{0, 0};
  bool _towardsWall = true;
  int _pickUps = 0;
};

}  // namespace clinic::autoplay
