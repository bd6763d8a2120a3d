#pragma once
// Asks IP-country services in turn for the device's country and keeps the
// first answer for the process. The services' addresses are settings of the
// build (none are built in); requests go through the world's HttpRequests,
// each with its own time-out, and run as routines on the component the caller
// gives. Only a two-letter code counts as an answer.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"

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

 private:
  struct StaticState {
    engine::Event<const IPLocationData&> LocationObtained;
    IPLocationData _data;
    engine::RoutineHandle currentRoutine;
    std::vector<Service> possibleServices;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static inline engine::Event<const IPLocationData&>& LocationObtained = statics->LocationObtained;
  static const IPLocationData& Data() { return statics->_data; }

  // The services asked, in order; set before FetchCountry.
  static void SetPossibleServices(std::vector<Service> services) { statics->possibleServices = std::move(services); }
  static const std::vector<Service>& PossibleServices() { return statics->possibleServices; }
  // [{"url": "https://...", "field": "countryCode"}, ...] ("field" absent or
  // "": the reply is the code as plain text). None, logged naming `origin`
  // (never an address), for anything else.
  static std::optional<std::vector<Service>> ServicesFromJson(std::string_view json, std::string_view origin);
  static std::optional<std::vector<Service>> ServicesFromFile(const std::filesystem::path& path);

  static void FetchCountry(engine::Component& routineRunner);
  static void AskCountry(engine::Component& routineRunner, std::string service, std::string countryFieldName,
                         std::function<void(std::string)> onSuccess, std::function<void()> onFailure);
  static void DoAfterCountyObtained(std::function<void()> action);

  // The reply's country: the text itself, or the named field of a JSON object;
  // trimmed, and only when it is two ASCII letters. None for anything else.
  static std::optional<std::string> CountryFromReply(std::string_view body, const std::string& countryFieldName);

 private:
  static void AskFrom(engine::Weak<engine::Component> runner, std::size_t index);
  static engine::Routine Request(std::string service, std::string countryFieldName,
                                 std::function<void(std::string)> onSuccess, std::function<void()> onFailure);
};

}  // namespace Zembrio::Orvelle
