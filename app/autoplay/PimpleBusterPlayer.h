#pragma once
// Plays a PimpleBuster level as a person would, with one finger: once the
// squeezing tool has come in, drags it (from the lower middle of the screen)
// onto the nearest pimple not yet burst; when the tool rests on a pimple,
// swipes down again and again until that pimple shows it has burst (the
// tutorial hand's swipe is among them); then drags the cream tube's nozzle
// onto each burst pimple in turn and holds it there until the pimple's hint
// shows no fill left. It sees only the screen: positions through the game
// camera, how squeezed a pimple looks, and the hints' fills.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace clinic::autoplay {

class PimpleBusterPlayer : public Player {
 public:
  struct Options {
    float swipeLength = 600.0f;  // pixels of one downward swipe
    float swipeStep = 30.0f;     // pixels a frame
    float restsOn = 20.0f;       // a tool at rest this close to a pimple is on it
    float phaseTimeout = 30.0f;
  };

  enum class Phase { WaitTool, Search, Squeeze, WaitTube, Cream, Done };

  PimpleBusterPlayer() : PimpleBusterPlayer(Options{}) {}
  explicit PimpleBusterPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  Phase CurrentPhase() const { return _phase; }
  bool GaveUp() const { return _gaveUp; }

 private:
  bool FindGame(engine::World& world);
  engine::GameObject* InLevel(std::string_view name) const;
  engine::GameObject* Pimple(int index) const;
  // How squeezed the pimple looks: 1 once it has burst.
  static float Squeezed(const engine::GameObject& pimple);
  // The nearest pimple on screen to `from` that is still to burst (or, for the cream, still to cover).
  std::optional<int> Nearest(engine::World& world, engine::Vector2 from, bool toCover) const;
  void Search(engine::World& world);
  void Squeeze(engine::World& world);
  void Cream(engine::World& world);
  // A finger down on the touch area, taken up and put back at the lower middle when it nears an
  // edge; true when it was down already and may move.
  bool Grip(engine::World& world);
  void Enter(engine::World& world, Phase phase);

  Options _options;
  Phase _phase = Phase::WaitTool;
  GameView _view;
  PlayerFinger _finger;
  double _phaseStart = 0;
  int _pimple = -1;
  float _swiped = 0;
  std::set<int> _covered;
  bool _gaveUp = false;
};

}  // namespace clinic::autoplay
