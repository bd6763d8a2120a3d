#pragma once
// Plays a SunBurn level as a person would, with one finger: once the compress
// has come in it presses from the lower middle of the screen and slides the
// pad onto the burn, holding it there until the compress leaves; then holds
// the salve tube squeezed until it leaves; then rolls the bandage from one end
// of the burn to the other and back, in short strokes, until it leaves. It sees only the screen:
// where the tools and the burn appear through the game camera.
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"

namespace clinic::autoplay {

enum class SunBurnPhase { WaitCompress, Compress, WaitSalve, Salve, WaitBandage, Bandage, Done };

class SunBurnPlayer : public PhasedPlayer<SunBurnPhase> {
 public:
  using Phase = SunBurnPhase;

  struct Options {
    float rollStep = 6.0f;  // pixels of bandage stroke per frame
    float phaseTimeout = 30.0f;
  };

  SunBurnPlayer() : SunBurnPlayer(Options{}) {}
  explicit SunBurnPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  // Presses once the tool has come in and rests; true then.
  bool PressWhenSettled(engine::World& world, std::string_view tool);
  // The tool has left the screen: the finger lifts and play goes on with `next`.
  bool LeftScreen(engine::World& world, std::string_view tool, Phase next);

  Options _options;
  float _side = -1.0f;  // which end of the burn the bandage rolls to
};

}  // namespace clinic::autoplay
