#pragma once
// Asks public IP-country services in turn for the device's country and keeps
// the first answer for the process. Requests go through the world's
// HttpRequests and run as routines on the component the caller gives.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Component;
}

namespace Zembrio::Orvelle {

struct IPLocationData {
  enum class StatusType { NotFetched = 0, Obtained = 1, Failed = 2 };
  StatusType Status = StatusType::NotFetched;
  std::string Country = "-";
};

class IPLocation {
 public:
  // Service address, then the reply's country field ("" for a plain-text reply).
  using Service = std::pair<std::string, std::string>;

  static engine::Event<const IPLocationData&> LocationObtained;
  static const IPLocationData& Data() { return _data; }
  static const std::vector<Service>& PossibleServices() { return possibleServices; }

  static void FetchCountry(engine::Component& routineRunner);
  static void AskCountry(engine::Component& routineRunner, std::string service, std::string countryFieldName,
                         std::function<void(std::string)> onSuccess, std::function<void()> onFailure);
  static void DoAfterCountyObtained(std::function<void()> action);

  static void ResetStatics();

 private:
  static void AskFrom(engine::Weak<engine::Component> runner, std::size_t index);
  static engine::Routine Request(std::string service, std::string countryFieldName,
                                 std::function<void(std::string)> onSuccess, std::function<void()> onFailure);

  static IPLocationData _data;
  static engine::RoutineHandle currentRoutine;
  static const std::vector<Service> possibleServices;
};

}  // namespace Zembrio::Orvelle
