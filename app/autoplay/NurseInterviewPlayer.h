#pragma once
// Plays a nurse interview as a person would, with one finger: each time the
// answer buttons have grown in and come to rest it taps one of them at its
// centre (the answers it is told to give, in turn; the first by default),
// then waits for them to go and come back, until the nurse shows how the
// interview ended. It sees only the screen: the buttons' rectangles and the
// nurse's pose.
#include <optional>
#include <vector>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"
#include "platform/render/Rect.h"

namespace engine {
class World;
}

namespace clinic::autoplay {

class NurseInterviewPlayer : public Player {
 public:
  struct Options {
    std::vector<int> answers{0};  // the button tapped in phase k is answers[k mod size]
    int restFrames = 6;           // frames the buttons rest before a tap
    int tapFrames = 3;
    float phaseTimeout = 30.0f;
  };

  enum class Phase { WaitButtons, Tap, WaitGone, Done };

  NurseInterviewPlayer() : NurseInterviewPlayer(Options{}) {}
  explicit NurseInterviewPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  Phase CurrentPhase() const { return _phase; }
  bool GaveUp() const { return _gaveUp; }
  int Answered() const { return _answered; }

 private:
  bool FindGame(engine::World& world);
  void Enter(engine::World& world, Phase phase);
  // The button's rectangle on screen; none while it is hidden or has no size.
  std::optional<engine::Rect> ButtonOnScreen(int index) const;
  bool NurseHasEnded() const;

  Options _options;
  Phase _phase = Phase::WaitButtons;
  GameView _view;
  PlayerFinger _finger;
  double _phaseStart = 0;
  bool _gaveUp = false;
  int _answered = 0;
  int _frames = 0;
  std::optional<engine::Rect> _seen;
  int _stillFrames = 0;
};

}  // namespace clinic::autoplay
