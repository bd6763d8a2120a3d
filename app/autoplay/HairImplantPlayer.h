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

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class HairImplantPhase { Plaster, Hold, Peel, PeelPause, WaitRollOn, RollOn, WaitHairTool, Hair, Done };

class HairImplantPlayer : public PhasedPlayer<HairImplantPhase> {
 public:
  using Phase = HairImplantPhase;

  struct Options {
    float liftWaitSeconds = 0.35f;  // after a press, for the plaster to lift by itself
    engine::Vector2 peelStep{6.0f, 6.0f};
    float peelReach = 400.0f;  // pixels of dragging before pressing again
    // Lift the finger once while the hair tool is on its way (a finger held down through its arrival works it too).
    bool liftBeforeHairTool = true;
    float phaseTimeout = 30.0f;
  };

  HairImplantPlayer() : HairImplantPlayer(Options{}) {}
  explicit HairImplantPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  std::string_view PlasterName() const;
  // Steers the tool on screen onto the nearest unpainted spot of the patch; false when none is left.
  bool Paint(engine::World& world, std::string_view tool, std::string_view patch);

  Options _options;
  int _plaster = 0;
  engine::Vector3 _plasterAtPress{0, 0, 0};
  float _dragged = 0;
};

}  // namespace clinic::autoplay
