#pragma once
// Plays a PlasterPuzzle level as a person would, with one finger: once the
// tap hints show, taps the middle of the bandage it sees on top (the one
// nearest the eye) and watches it roll off, then the next; when the hold hint
// shows, holds a finger down until it shows again, lifts, and holds again
// until the old T-shirt is on. It sees only the screen: objects through the
// game camera, the bandages' drawn length, and what is shown.
#include <optional>
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"

namespace clinic::autoplay {

enum class PlasterPuzzlePhase { WaitReady, Unwrap, Rolling, WaitShirt, Hold, Done };

class PlasterPuzzlePlayer : public PhasedPlayer<PlasterPuzzlePhase> {
 public:
  using Phase = PlasterPuzzlePhase;

  struct Options {
    // Taps a bandage under the top one first, once, at its uncovered end.
    bool tapLowerFirst = false;
    int tapFrames = 3;             // frames down, then frames up
    float responseSeconds = 0.6f;  // a touch the game shows no answer to by then is tried again
    float phaseTimeout = 30.0f;
  };

  PlasterPuzzlePlayer() : PlasterPuzzlePlayer(Options{}) {}
  explicit PlasterPuzzlePlayer(Options options);

  int Taps() const { return _taps; }
  int Holds() const { return _holds; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  // The bandage still drawn that is nearest the camera, or the one lowest in the stack.
  engine::GameObject* SeenBandage(bool lowest) const;
  // Where to touch a bandage: the middle of its drawn part, or near its drawn start.
  std::optional<engine::Vector2> TouchPoint(engine::World& world, const engine::GameObject& bandage,
                                            double share) const;
  bool Rolls(const engine::GameObject& bandage) const;
  void Unwrap(engine::World& world);
  // A tap: down for some frames, then up. True while it lasts.
  bool Tapping(engine::World& world);
  void Hold(engine::World& world);

  Options _options;
  engine::Weak<engine::GameObject> _tapped;
  engine::Vector2 _tapAt{0, 0};
  int _tapFrame = -1;
  int _taps = 0;
  int _holds = 0;
  bool _lowerTapped = false;
  bool _pressTaken = false;
};

}  // namespace clinic::autoplay
