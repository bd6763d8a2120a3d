#pragma once
// Plays a piercing level as a person would, with one finger: on the patient on
// screen it taps each ring, waits until it has swung open, taps it again and
// watches it come off; then taps the stick until it slides out; then works the
// roll-on from the lower middle of the screen, rubbing across the red skin
// until the red is gone; then drags the band-aid sideways until the patient
// shows the level's end. It sees only the screen: positions, poses and sizes
// through the game camera, how red the skin still shows and the patient's pose.
#include <optional>
#include <string>
#include <string_view>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace clinic::autoplay {

class PiercingHeroPlayer : public Player {
 public:
  struct Options {
    int tapFrames = 3;           // frames a tap stays down
    float rubReach = 120.0f;     // pixels either side of the red skin's middle
    float stripStep = 8.0f;      // pixels of band-aid drag per frame
    float phaseTimeout = 30.0f;  // without progress, the phase is given up
  };

  enum class Phase {
    WaitPatient,
    Ring,
    RingOpening,
    RingLeaving,
    Stick,
    StickMoving,
    WaitRollOn,
    Rub,
    WaitBandAid,
    Strip,
    Done
  };

  PiercingHeroPlayer() : PiercingHeroPlayer(Options{}) {}
  explicit PiercingHeroPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  Phase CurrentPhase() const { return _phase; }
  bool GaveUp() const { return _gaveUp; }

 private:
  // What a person sees of one object: where it is, how it is turned, how big.
  struct Look {
    engine::Vector2 at{0, 0};
    engine::Vector3 angles{0, 0, 0};
    engine::Vector3 size{0, 0, 0};
    bool operator==(const Look& other) const = default;
  };

  bool FindGame(engine::World& world);
  void Enter(engine::World& world, Phase phase);
  // The patient on screen and its pieces.
  engine::GameObject* Patient() const;
  engine::GameObject* OnPatient(std::string_view name) const;
  // The shown part of the ring worked on now.
  const engine::GameObject* RingModel() const;
  void NextRing(engine::World& world);
  std::optional<Look> LookAt(engine::World& world, const engine::GameObject* object) const;
  // The object has looked the same for a few frames in a row.
  bool Still(engine::World& world, const engine::GameObject* object);
  static bool Gone(const Look& look);
  // The patient shows the level's end.
  bool PatientEnded() const;
  void Tap(engine::World& world, engine::Vector2 at);
  // A tap still held; lifted when its frames are over.
  bool Tapping(engine::World& world);

  Options _options;
  Phase _phase = Phase::WaitPatient;
  GameView _view;
  PlayerFinger _finger;
  double _phaseStart = 0;
  bool _gaveUp = false;
  int _ring = 0;
  int _tapLeft = 0;
  std::optional<Look> _rest;  // the piece as it was before the tap
  std::optional<Look> _seen;
  int _stillFrames = 0;
  float _rubSide = 1.0f;
};

}  // namespace clinic::autoplay
