#pragma once
// A particle system's play and emission state (no particles are simulated one by
// one). Time runs in the RenderSystem after LateUpdate: a system plays, emits for
// `duration` seconds (forever when looping), and stays playing until the last
// particle it emitted has lived its start lifetime.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// A constant or a random pick between two constants.
struct MinMaxCurve {
  enum class Mode { Constant, TwoConstants };
  Mode mode = Mode::Constant;
  float constantMin = 0.0f;
  float constantMax = 0.0f;  // also the value of a Constant curve

  MinMaxCurve(float constant = 0.0f) : constantMin(constant), constantMax(constant) {}  // NOLINT: reads as a number
  MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}

  float constant() const { return constantMax; }
  float Min() const { return mode == Mode::Constant ? constantMax : glm::min(constantMin, constantMax); }
  float Max() const { return mode == Mode::Constant ? constantMax : glm::max(constantMin, constantMax); }
  float Average() const { return (Min() + Max()) * 0.5f; }
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

// Implemented by components that want to hear of particle hits (on the system's
// object and on the object that was hit).
class IParticleCollisionReceiver {
 public:
  virtual ~IParticleCollisionReceiver() = default;
  virtual void OnParticleCollision(GameObject& other) = 0;
};

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    bool prewarm = false;
    MinMaxCurve startDelay{0.0f};
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{5.0f};
    MinMaxCurve startSize{1.0f};
    Color startColor = Color::white;
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    // Plays whenever the system is enabled in an active object (its first activation included).
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10.0f};  // per second; zero or less emits nothing
    MinMaxCurve rateOverDistance{0.0f};
  };
  struct CollisionModule {
    bool enabled = false;
    bool sendCollisionMessages = false;
    int collidesWith = -1;
  };

  MainModule main;
  EmissionModule emission;
  CollisionModule collision;

  // withChildren: also the systems of the active descendants. Play resumes a paused
  // system, restarts emission of a stopping one (its live particles stay), and does
  // nothing on an inactive object.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Removes the live particles; a system that no longer emits stops on its next step.
  void Clear(bool withChildren = true);
  // Emits at once; a stopped system starts playing (not emitting) until they die.
  void Emit(int count);

  bool isPlaying() const { return _state == State::Playing; }
  bool isEmitting() const { return _state == State::Playing && _emitting; }
  bool isPaused() const { return _state == State::Paused; }
  bool isStopped() const { return _state == State::Stopped; }
  // Playing or paused, or particles still alive (Object::IsAlive is about destruction).
  bool IsSimulating() const { return _state != State::Stopped; }
  // Playback position within the current cycle, seconds.
  float time() const;
  // Counters for tests: particles asked for through Emit, particles the rate produced, started plays.
  int emitted = 0;
  float emittedByRate = 0.0f;
  int plays = 0;

  // Raised when the system stops by itself or through Stop (after its stop action).
  Event<> Finished;
  // Raised by SimulateCollision with the object the particles hit.
  Event<GameObject&> ParticleCollided;
  // Reports that the particles hit `other`: raises ParticleCollided, then calls the
  // receivers on this object with `other` and those on `other` with this object.
  // Receivers are called when their object is active, enabled or not.
  void SimulateCollision(GameObject& other);

  // Advances the simulation by dt seconds of the world's clock (before simulationSpeed).
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <typename F>
  void ForEach(bool withChildren, F&& f);
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void Finish();
  float Lifetime() const { return glm::max(main.startLifetime.Max(), 0.0f); }

  State _state = State::Stopped;
  bool _emitting = false;
  float _elapsed = 0.0f;     // since the last Play
  float _aliveUntil = 0.0f;  // the last live particle dies at this _elapsed
};

}  // namespace engine
