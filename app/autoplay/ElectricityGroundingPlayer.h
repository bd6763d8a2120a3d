#pragma once
// Plays an ElectricityGrounding level as a person would, with one finger:
// drags the scanner onto the man's chest and holds it there until it leaves;
// once the hint arrows show, drags each pole onto its point and lets go there,
// trying again if one slides back; then taps the charge button until the
// display goes out. It sees only the screen: positions through the game camera
// and what is shown.
#include <optional>
#include <string>
#include <string_view>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace clinic::autoplay {

class ElectricityGroundingPlayer : public Player {
 public:
  struct Options {
    // Seconds of scanning after which the finger lifts once, and how long it stays off (0: scan in one go).
    float scanPauseAfter = 0.0f;
    float scanPauseSeconds = 0.5f;
    // Let the first pole go over the other pole's point first.
    bool wrongPointFirst = false;
    // Taps at most (the charge needs ten).
    int maxTaps = 100;
    int tapFrames = 4;  // frames down, and as many up
    float phaseTimeout = 30.0f;
  };

  enum class Phase { WaitScanner, Scanning, ScanPaused, WaitPoles, DragPole, WaitSnap, WaitCharge, Tapping, Done };

  ElectricityGroundingPlayer() : ElectricityGroundingPlayer(Options{}) {}
  explicit ElectricityGroundingPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  Phase CurrentPhase() const { return _phase; }
  bool GaveUp() const { return _gaveUp; }
  int Taps() const { return _taps; }

 private:
  bool FindGame(engine::World& world);
  // The pole not yet on its point, with the point it goes to; false when both are on.
  bool NextPole(engine::World& world, std::string_view& pole, std::string_view& point) const;
  void Enter(engine::World& world, Phase phase);

  Options _options;
  Phase _phase = Phase::WaitScanner;
  GameView _view;
  PlayerFinger _finger;
  double _phaseStart = 0;
  double _onTargetSince = -1;
  bool _pausedOnce = false;
  bool _wrongTried = false;
  bool _gaveUp = false;
  int _taps = 0;
  int _frames = 0;
  std::string_view _pole;
  std::string_view _point;
};

}  // namespace clinic::autoplay
