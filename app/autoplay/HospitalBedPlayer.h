#pragma once
// Plays a HospitalBed level as a person would, with one finger: once the bed
// has come to rest, it takes each section in turn and holds the section's up
// button on the remote, letting go as soon as the section starts to turn
// green; a section that stops moving without turning green is tried with its
// down button, and one that does not move either way is left alone. It sees
// only the screen: the remote's buttons, the sections' far ends moving and
// the sections' colours.
#include <cstddef>
#include <string>
#include <vector>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace clinic::autoplay {

class HospitalBedPlayer : public Player {
 public:
  struct Options {
    float phaseTimeout = 30.0f;
  };

  enum class Phase { WaitBed, NextSection, Hold, Pause, WaitLeave, Done };

  HospitalBedPlayer() : HospitalBedPlayer(Options{}) {}
  explicit HospitalBedPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  Phase CurrentPhase() const { return _phase; }
  bool GaveUp() const { return _gaveUp; }

 private:
  struct Section {
    std::string name;
    bool settled = false;  // fits, or does not move at all
  };

  bool FindGame(engine::World& world);
  // The bed on screen: the level's, the one shown.
  engine::GameObject* Bed() const;
  engine::GameObject* OnBed(std::string_view name) const;
  // The red of the section's board: white while it does not fit, falling while it does.
  float Red(std::string_view section) const;
  void Press(engine::World& world, bool up);
  void Enter(engine::World& world, Phase phase);

  Options _options;
  Phase _phase = Phase::WaitBed;
  GameView _view;
  PlayerFinger _finger;
  double _phaseStart = 0;
  bool _gaveUp = false;
  std::vector<Section> _sections;
  std::size_t _current = 0;
  bool _up = true;
  float _lastRed = 1.0f;
};

}  // namespace clinic::autoplay
