/*
 * Lets design events through to the output only once initialised and while submission is on.
 * Custom dimensions are stored for reading back and are not attached to the events sent.
 */
#include "platform/sdk/analytics/DesignAnalyticsSdk.h"

#include "platform/engine/World.h"

namespace engine::sdk {

DesignAnalyticsSdk::DesignAnalyticsSdk(World&) {}

DesignAnalyticsSdk& DesignAnalyticsSdk::Current() { return World::Current().Get<DesignAnalyticsSdk>(); }

void DesignAnalyticsSdk::Initialize() {
  ++_initializeCount;
  _initialized = true;
}

// A refusal also counts a drop, so ask exactly once per event, and before testing the output.
bool DesignAnalyticsSdk::Accepts() {
  if (_initialized && _submission) return true;
  ++_dropped;
  return false;
}

void DesignAnalyticsSdk::NewDesignEvent(const std::string& eventId) {
  if (Accepts() && _output) _output->LogEvent(eventId, {});
}

void DesignAnalyticsSdk::NewDesignEvent(const std::string& eventId, float value) {
  if (Accepts() && _output) _output->LogEventWithValue(eventId, value, {});
}

void DesignAnalyticsSdk::SetCustomDimension(int index, std::string value) {
  // Dimension 1 lives in slot 0 and dimension 3 in slot 2.
  if (index >= 1 && index <= 3) _dimensions[static_cast<std::size_t>(index - 1)] = std::move(value);
}

const std::string& DesignAnalyticsSdk::CustomDimension(int index) const {
  // Static, so the reference returned for an index out of range stays valid after the call.
  static const std::string none;
  return index >= 1 && index <= 3 ? _dimensions[static_cast<std::size_t>(index - 1)] : none;
}

}  // namespace engine::sdk
