/*
 * Gates app events on initialisation: until an Init succeeds, events are counted as dropped and
 * activations are ignored. After that, events go to the output if one is set, and a purchase takes
 * the same path as other events.
 */
#include "platform/sdk/analytics/AppEventsSdk.h"

#include "platform/engine/World.h"

namespace engine::sdk {

AppEventsSdk::AppEventsSdk(World&) {}

AppEventsSdk& AppEventsSdk::Current() { return World::Current().Get<AppEventsSdk>(); }

void AppEventsSdk::Init(const AppEventsInitOptions& options, const std::function<void()>& onInitComplete) {
  ++_initCount;
  _options = options;
  // Assigned, not only raised: a later Init that fails closes the gate again.
  _initialized = _initSucceeds;
  if (_initialized) _advertiserIdCollection = options.advertiserIdCollectionEnabled;
  if (onInitComplete) onInitComplete();
}

void AppEventsSdk::ActivateApp() {
  if (_initialized) ++_activations;
}

void AppEventsSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                               const AnalyticsEventParameters& parameters) {
  if (!_initialized) {
    ++_dropped;
    return;
  }
  // Not counted in _dropped, which covers only events refused for lack of initialisation.
  if (!_output) return;
  if (valueToSum)
    _output->LogEventWithValue(name, *valueToSum, parameters);
  else
    _output->LogEvent(name, parameters);
}

void AppEventsSdk::LogPurchase(float amount, const std::string& currency) {
  LogAppEvent("purchase", amount, {{"currency", currency}});
}

}  // namespace engine::sdk
