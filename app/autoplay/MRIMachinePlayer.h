#pragma once
// Plays an MRIMachine level as a person would, with one finger: once the
// camera has come to rest, taps each metal object on the patient until it has
// come off (tapping again if a tap did not take), then taps each pulsing
// body-part mark until it is gone, then, when the hand shows the swipe, swipes
// up fast from below. It sees only the screen: positions through the game
// camera and what is shown and playing.
#include <optional>
#include <string_view>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace clinic::autoplay {

class MRIMachinePlayer : public Player {
 public:
  struct Options {
    int downFrames = 2;                   // a tap stays down this long
    int waitFrames = 10;                  // then the finger rests this long before looking again
    engine::Vector2 swipe{0.0f, 160.0f};  // one frame's move of the push
    float phaseTimeout = 30.0f;
  };

  enum class Phase { Look, Down, Wait, Swipe, Pushed, Done };

  MRIMachinePlayer() : MRIMachinePlayer(Options{}) {}
  explicit MRIMachinePlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  bool GaveUp() const { return _gaveUp; }
  int Taps() const { return _taps; }

 private:
  bool FindGame(engine::World& world);
  // The level entry on screen.
  engine::GameObject* Level() const;
  bool CameraAtRest() const;
  // The first shown child of `parent` whose name starts with `prefix` and that `wanted` accepts.
  template <typename Pred>
  engine::GameObject* FirstShown(engine::World& world, engine::GameObject* parent, std::string_view prefix,
                                 Pred wanted) const;
  bool HandShown() const;
  // How much of the level is seen done: metal off, marks gone, the hand shown.
  int Progress() const;
  void Tap(engine::World& world, engine::Vector2 at);
  void Enter(engine::World& world, Phase phase);

  Options _options;
  Phase _phase = Phase::Look;
  GameView _view;
  PlayerFinger _finger;
  double _progressAt = 0;
  int _frames = 0;
  int _taps = 0;
  int _bestProgress = -1;
  bool _gaveUp = false;
};

}  // namespace clinic::autoplay
