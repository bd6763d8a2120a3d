/*
 * Gives the ad manager its delays and pause events through a single host component, made by the
 * first call that needs it. Delayed actions run on it as coroutines, and pause handlers join its
 * event. The banner colour and the first-day flag bypass the host and are asked for anew on each
 * call.
 */
#include "services/ads/AdManagerLinks.h"

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "platform/engine/World.h"
#include "services/Orvelle.h"
#include "services/sessions/IOSATTConversionManager.h"

namespace Zembrio::Orvelle::AdLinks {

namespace {

// Hosts the ad manager's delayed loads and hears the application's pause; one
// per world, kept across scene loads, made at the first need.
class AdManagerRoutineHost final : public engine::Component {
 public:
  engine::Event<bool> PauseChanged;
  void OnApplicationPause(bool paused) override { PauseChanged.Raise(paused); }
};

struct StaticState {
  // Held weakly, so this does not keep the host alive. Once it reads null, Host() makes another,
  // which starts without the pause handlers added to the earlier one.
  engine::Weak<AdManagerRoutineHost> host;
};
engine::Statics<StaticState> statics;

AdManagerRoutineHost& Host() {
  if (AdManagerRoutineHost* existing = statics->host.Get()) return *existing;
  engine::World& world = engine::World::Current();
  engine::GameObject& object = world.CreateObject("AdManagerRoutineRunner");
  world.DontDestroyOnLoad(object);
  AdManagerRoutineHost& created = object.AddComponent<AdManagerRoutineHost>();
  statics->host = &created;
  return created;
}

// Both parameters are taken by value because the coroutine's frame must still hold them after the
// caller has returned; a reference could dangle across the wait.
engine::Routine RunAfter(float seconds, std::function<void()> action) {
  co_await engine::WaitRealSeconds{seconds};
  if (action) action();
}

}  // namespace

void DoAfterSecondsRealtime(float seconds, std::function<void()> action) {
  Host().StartCoroutine(RunAfter(seconds, std::move(action)));
}

engine::EventToken AddApplicationPauseHandler(std::function<void(bool paused)> handler) {
  return Host().PauseChanged.Add(std::move(handler));
}

engine::Color BannerBackgroundColor() {
  const Orvelle* facade = Orvelle::Instance();
  return facade ? facade->BannerBackgroundColor : engine::Color::white;
}

bool IsInFirstDay() { return IOSATTConversionManager::IsInFirstDay(); }

}  // namespace Zembrio::Orvelle::AdLinks
