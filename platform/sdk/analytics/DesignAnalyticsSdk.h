#pragma once
// Stand-in for the game-analytics service that takes design events: a name and
// at most a value, three custom dimensions and an event-submission switch.
// Events before its initialisation or while submission is off are dropped, as
// the service drops them. One per world: world.Get<DesignAnalyticsSdk>().
#include <array>
#include <memory>
#include <string>

#include "platform/sdk/analytics/AnalyticsDestination.h"

namespace engine {
class World;
}

namespace engine::sdk {

class DesignAnalyticsSdk {
 public:
  explicit DesignAnalyticsSdk(World& world);
  static DesignAnalyticsSdk& Current();

  void Initialize();
  bool IsInitialized() const { return _initialized; }
  int InitializeCount() const { return _initializeCount; }

  void SetEnabledEventSubmission(bool enabled) { _submission = enabled; }
  bool IsEventSubmissionEnabled() const { return _submission; }

  void NewDesignEvent(const std::string& eventId);
  void NewDesignEvent(const std::string& eventId, float value);

  // index 1..3; others are ignored.
  void SetCustomDimension(int index, std::string value);
  const std::string& CustomDimension(int index) const;

  void SetOutput(std::shared_ptr<AnalyticsDestination> output) { _output = std::move(output); }
  AnalyticsDestination* Output() const { return _output.get(); }
  // Events the service would not take (not initialised, or submission off).
  int DroppedEvents() const { return _dropped; }

 private:
  bool Accepts();

  bool _initialized = false;
  int _initializeCount = 0;
  bool _submission = true;
  int _dropped = 0;
  std::array<std::string, 3> _dimensions;
  std::shared_ptr<AnalyticsDestination> _output;
};

}  // namespace engine::sdk
