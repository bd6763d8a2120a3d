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

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class PimpleBusterPhase { WaitTool, Search, Squeeze, WaitTube, Cream, Done };

class PimpleBusterPlayer : public PhasedPlayer<PimpleBusterPhase> {
 public:
  using Phase = PimpleBusterPhase;

  struct Options {
    float swipeLength = 600.0f;  // pixels of one downward swipe
    float swipeStep = 30.0f;     // pixels a frame
    float restsOn = 20.0f;       // a tool at rest this close to a pimple is on it
    float phaseTimeout = 30.0f;
  };

  PimpleBusterPlayer() : PimpleBusterPlayer(Options{}) {}
  explicit PimpleBusterPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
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

  Options _options;
  int _pimple = -1;
  float _swiped = 0;
  std::set<int> _covered;
};

}  // namespace clinic::autoplay
