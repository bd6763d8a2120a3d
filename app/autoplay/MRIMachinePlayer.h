#pragma once
// Plays an MRIMachine level as a person would, with one finger: once the
// camera has come to rest, taps each metal object on the patient until it has
// come off (tapping again if a tap did not take), then taps each pulsing
// body-part mark until it is gone, then, when the hand shows the swipe, swipes
// up fast from below. It sees only the screen: positions through the game
// camera and what is shown and playing.
#include <optional>
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class MRIMachinePhase { Look, Down, Wait, Swipe, Pushed, Done };

class MRIMachinePlayer : public PhasedPlayer<MRIMachinePhase> {
 public:
  using Phase = MRIMachinePhase;

  struct Options {
    int downFrames = 2;                   // a tap stays down this long
    int waitFrames = 10;                  // then the finger rests this long before looking again
    engine::Vector2 swipe{0.0f, 160.0f};  // one frame's move of the push
    float phaseTimeout = 30.0f;
  };

  MRIMachinePlayer() : MRIMachinePlayer(Options{}) {}
  explicit MRIMachinePlayer(Options options);

  int Taps() const { return _taps; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;
  // More of the level seen done, or the camera on its way, is progress.
  void WatchProgress(engine::World& world) override;

 private:
  // The level entry on screen.
  engine::GameObject* Level() const;
  bool CameraAtRest() const;
  // The first shown child of `parent` whose name starts with `prefix` and that `wanted` accepts.
  template <typename Pred>
  engine::GameObject* FirstShown(engine::World& world, engine::GameObject* parent, std::string_view prefix,
                                 Pred wanted) const;
  bool HandShown() const;
  // How much of the level is seen done: metal off, marks gone, the hand shown.
  int DoneCount() const;
  void Tap(engine::World& world, engine::Vector2 at);

  Options _options;
  int _taps = 0;
  int _bestProgress = -1;
};

}  // namespace clinic::autoplay
