#pragma once
// Plays a NailRemove level as a person would, with one finger: steers the
// pincher onto the nail until it snaps on (its bar appears), then wiggles it
// with diagonal strokes back and forth until the bar has emptied; then rubs
// the roll-on to and fro across the wound until the roll-on leaves; then pulls
// each plaster band on with strokes along its diagonal (right and down for the
// left band, left and down for the right one) until the wound beneath fades.
// It sees only the screen: positions through the game camera, the bars' fills
// and scales and the wound's colour.
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class NailRemovePhase { WaitPincher, Reach, Wiggle, WaitRollOn, Rub, WaitBand, Band, BandPause, Done };

class NailRemovePlayer : public PhasedPlayer<NailRemovePhase> {
 public:
  using Phase = NailRemovePhase;

  struct Options {
    float wiggle = 35.0f;                 // pixels along each axis of one wiggling stroke
    engine::Vector2 rubReach{60, 60};     // pixels either side of the wound the roll-on is rubbed to
    engine::Vector2 bandStart{200, 450};  // where a band stroke starts, from the lower middle of the screen
    float bandStep = 8.0f;                // pixels along each axis, each frame of a stroke
    int bandStrokeFrames = 40;
    float phaseTimeout = 30.0f;
  };

  NailRemovePlayer() : NailRemovePlayer(Options{}) {}
  explicit NailRemovePlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  // The scale of a bar's parent on screen, 0 while it is hidden.
  float BarScale(std::string_view bar) const;
  float BarFill(std::string_view bar) const;
  float WoundAlpha() const;
  std::string_view Band() const;
  // The band lies on once the wound beneath shows fainter than before it.
  bool BandOn() const;

  Options _options;
  int _band = 0;
  int _strokeFrames = 0;
  bool _rubOut = true;
  bool _wiggleOut = true;
};

}  // namespace clinic::autoplay
