#pragma once
// Plays a HairImplant level as a person would, with one finger: presses each
// plaster, waits for it to lift, and peels it off by dragging right and up
// (which suits both peel directions), pressing again if it still sticks; then
// works the roll-on and later the hair tool from the lower middle of the
// screen, steering each onto the nearest spot of its patch still unpainted,
// until the tool leaves. It sees only the screen: positions through the game
// camera and the patches' colours.
#include <optional>
#include <string_view>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"
#include "platform/engine/Math.h"

namespace engine {
class World;
}

namespace clinic::autoplay {

class HairImplantPlayer : public Player {
 public:
  struct Options {
    float liftWaitSeconds = 0.35f;  // after a press, for the plaster to lift by itself
    engine::Vector2 peelStep{6.0f, 6.0f};
    float peelReach = 400.0f;  // pixels of dragging before pressing again
    // Lift the finger once while the hair tool is on its way (a finger held down through its arrival works it too).
    bool liftBeforeHairTool = true;
    float phaseTimeout = 30.0f;
  };

  enum class Phase { Plaster, Hold, Peel, PeelPause, WaitRollOn, RollOn, WaitHairTool, Hair, Done };

  HairImplantPlayer() : HairImplantPlayer(Options{}) {}
  explicit HairImplantPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  Phase CurrentPhase() const { return _phase; }
  bool GaveUp() const { return _gaveUp; }

 private:
  bool FindGame(engine::World& world);
  void Enter(engine::World& world, Phase phase);
  std::string_view PlasterName() const;
  // Steers the tool on screen onto the nearest unpainted spot of the patch; false when none is left.
  bool Paint(engine::World& world, std::string_view tool, std::string_view patch);

  Options _options;
  Phase _phase = Phase::Plaster;
  GameView _view;
  PlayerFinger _finger;
  int _plaster = 0;
  double _phaseStart = 0;
  engine::Vector3 _plasterAtPress{0, 0, 0};
  float _dragged = 0;
  bool _gaveUp = false;
};

}  // namespace clinic::autoplay
