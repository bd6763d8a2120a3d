/*
 * Tracks a particle system as a clock: _elapsed runs from the last play and _aliveUntil marks when
 * the last particle dies. Play, Stop, Pause and Clear go through ForEach to one system or a whole
 * hierarchy. Advance moves the clock, pushes _aliveUntil forward while emitting, and calls Finish
 * once emission has ended and the clock has reached that mark.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/RenderSystem.h"

namespace engine {

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  // Weak handles, because stopping one system can run a stop action or a Finished handler that
  // destroys another one later in the list.
  std::vector<Weak<ParticleSystem>> all;
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) all.emplace_back(p);
  if (all.empty()) all.emplace_back(this);  // an inactive object still reaches itself
  for (auto& w : all)
    if (ParticleSystem* p = w.Get()) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::PlaySelf() {
  if (!IsActiveAndEnabled()) return;
  if (_state == State::Paused) {
    _state = State::Playing;
    return;
  }
  if (_state == State::Playing && _emitting) return;
  // A restart sets the clock back to zero, so the time left to particles still alive is carried
  // over. With _elapsed 6 and _aliveUntil 10, the new run starts at 0 with _aliveUntil 4.
  const float remaining = _state == State::Playing ? glm::max(_aliveUntil - _elapsed, 0.0f) : 0.0f;
  _elapsed = 0.0f;
  _aliveUntil = remaining;
  _emitting = true;
  _state = State::Playing;
  ++plays;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) { p.StopSelf(behavior); });
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  if (_state == State::Stopped) return;
  _emitting = false;
  // Advance skips paused systems, so waiting for particles to die would never end; a paused system
  // therefore finishes at once with either behavior.
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || _state == State::Paused) _aliveUntil = _elapsed;
  if (_elapsed >= _aliveUntil) Finish();
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p._state == State::Playing) p._state = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p._aliveUntil = p._elapsed; });
}

void ParticleSystem::Emit(int count) {
  if (count <= 0 || !IsActiveAndEnabled()) return;
  emitted += count;
  if (_state == State::Stopped) {
    _state = State::Playing;
    _emitting = false;
    _elapsed = 0.0f;
    _aliveUntil = 0.0f;
  }
  // The later death wins, so a burst never shortens the life of particles already out.
  _aliveUntil = glm::max(_aliveUntil, _elapsed + Lifetime());
}

float ParticleSystem::time() const {
  const float t = glm::max(_elapsed - main.startDelay.constant(), 0.0f);
  if (main.duration <= 0.0f) return 0.0f;
  // With a duration of 5 and 12 seconds past the delay, a looping system reads 2 and a non-looping
  // one stays at 5.
  return main.loop ? std::fmod(t, main.duration) : glm::min(t, main.duration);
}

void ParticleSystem::Advance(float dt) {
  if (_state != State::Playing) return;
  dt *= glm::max(main.simulationSpeed, 0.0f);
  const float before = _elapsed;
  _elapsed += dt;
  if (_emitting) {
    const float start = glm::max(main.startDelay.constant(), 0.0f);
    const float end = start + glm::max(main.duration, 0.0f);
    // Only the part of the step inside the emission window counts. With a delay of 1 and a rate of
    // 10, a step from 0.8 to 1.3 emits for 0.3 seconds, which adds 3 particles.
    const float from = glm::max(before, start);
    const float to = main.loop ? _elapsed : glm::min(_elapsed, end);
    const float rate = emission.rateOverTime.Average();
    if (to > from && emission.enabled && rate > 0.0f) {
      emittedByRate += rate * (to - from);
      _aliveUntil = glm::max(_aliveUntil, to + Lifetime());
    }
    if (!main.loop && _elapsed >= end) _emitting = false;
  }
  if (!_emitting && _elapsed >= _aliveUntil) Finish();
}

void ParticleSystem::Finish() {
  // The state changes before the stop action and the event, so a Stop called from either on this
  // system returns early instead of finishing twice.
  _state = State::Stopped;
  _emitting = false;
  switch (main.stopAction) {
    case ParticleSystemStopAction::Disable:
      gameObject().SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      world().Destroy(&gameObject());
      break;
    default:
      break;
  }
  Finished.Raise();
}

void ParticleSystem::SimulateCollision(GameObject& other) {
  // Receivers may destroy either object, so both are held weakly and looked up again before each
  // use; the component list is copied for the same reason.
  Weak<GameObject> self(&gameObject());
  Weak<GameObject> hit(&other);
  ParticleCollided.Raise(other);
  auto deliver = [](const Weak<GameObject>& target, const Weak<GameObject>& argument) {
    GameObject* t = target.Get();
    if (!t || !t->activeInHierarchy()) return;
    std::vector<Weak<Component>> components;
    for (auto& c : t->Components()) components.emplace_back(c.get());
    for (auto& w : components) {
      GameObject* arg = argument.Get();
      if (!arg) return;
      if (auto* r = dynamic_cast<IParticleCollisionReceiver*>(w.Get())) r->OnParticleCollision(*arg);
    }
  };
  deliver(self, hit);
  deliver(hit, self);
}

void ParticleSystem::OnEnable() {
  world().Get<RenderSystem>().Add(*this);
  if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  if (auto* system = world().TryGet<RenderSystem>()) system->Remove(*this);
  // A deactivated system loses its particles; no stop action, as nothing finished.
  _state = State::Stopped;
  _emitting = false;
  _elapsed = _aliveUntil = 0.0f;
}

}  // namespace engine
