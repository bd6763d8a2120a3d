#pragma once
// Plays a ToothRepair level as a person would, with one finger: picks up an
// implant from the tray, carries it onto the nearest ghost that lights up and
// holds it there until the ghost gives way to the fitted tooth, implant after
// implant; then steers the scaler's tip onto each tartar stone still in place,
// and the brush's sphere onto the nearest gum spot still showing plaque, until
// the brush goes. It sees only the screen: positions through the game camera,
// which ghosts show, which stones have moved, the gums' colours.
#include <optional>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class ToothRepairPhase { PickImplant, Carry, LetGo, WaitScaler, Scale, WaitBrush, Brush, Done };

class ToothRepairPlayer : public PhasedPlayer<ToothRepairPhase> {
 public:
  using Phase = ToothRepairPhase;

  struct Options {
    // Lights showing this long after a press, or the implant is not in play yet.
    float pickResponseSeconds = 0.3f;
    // A tool that lags behind the finger: small steps, and close before it counts.
    Steering fine{0.12f, 8.0f, 2.0f};
    float phaseTimeout = 30.0f;
  };

  ToothRepairPlayer() : ToothRepairPlayer(Options{}) {}
  explicit ToothRepairPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  // The set-up on screen (normal or rewarded).
  engine::GameObject* SetUp() const;
  engine::GameObject* NextImplant(engine::World& world) const;
  engine::GameObject* NearestGhost(engine::World& world, engine::Vector2 from) const;
  // The gum spot nearest to `from` still showing the plaque it showed at the brush's arrival.
  std::optional<engine::Vector2> PlaqueSpot(engine::World& world, engine::Vector2 from) const;

  Options _options;
  engine::Weak<engine::GameObject> _implant;
  engine::Weak<engine::GameObject> _ghost;
  PiecesInPlace _stones{4.0f};
  engine::Color _plaque{0, 0, 0, 0};
};

}  // namespace clinic::autoplay
