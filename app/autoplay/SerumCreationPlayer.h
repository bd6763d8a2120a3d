#pragma once
// Plays a SerumCreation level as a person would, with one finger: it drags the
// syringe's needle into the bottles from left to right; once the syringe has
// filled and come back, a trash bin on screen says the liquid was wrong, and
// the needle goes into the bin; otherwise it goes into the serum, where
// upward swipes push the plunger until the bar beside it goes. After each
// injection it starts again from the first bottle, until the doctor claps.
// The needle moves over its target before going down onto it.
// It sees only the screen: positions through the game camera, the syringe's
// liquid, the bar's size and the doctor's pose.
#include <optional>
#include <string>
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class SerumCreationPhase { ToBottle, WaitFilled, ToBin, WaitEmptied, ToSerum, Push, WaitNext, Done };

class SerumCreationPlayer : public PhasedPlayer<SerumCreationPhase> {
 public:
  using Phase = SerumCreationPhase;

  struct Options {
    float responseSeconds = 0.5f;  // a press the syringe does not follow is tried again
    float overTarget = 12.0f;      // pixels: closer sideways than this, the needle goes down
    int swipeFrames = 15;          // frames of one upward swipe
    float swipeStep = 20.0f;       // pixels a frame
    float phaseTimeout = 30.0f;
  };

  SerumCreationPlayer() : SerumCreationPlayer(Options{}) {}
  explicit SerumCreationPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  // The syringe's liquid as it shows (0 empty to 100 full); none when not on screen.
  std::optional<float> Liquid() const;
  bool BarShown() const;
  bool SyringeResting(engine::World& world);
  // Drags the needle onto the named object; true while the syringe follows.
  void NeedleTo(engine::World& world, std::string_view target);
  std::string BottleName() const;

  Options _options;
  int _bottle = 0;
  int _swipe = 0;
  bool _sawBar = false;
  engine::Vector2 _needleAtPress{0, 0};
  double _pressedAt = 0;
  bool _following = false;
};

}  // namespace clinic::autoplay
