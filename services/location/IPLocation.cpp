#include "services/location/IPLocation.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/World.h"
#include "platform/sdk/http/HttpRequests.h"

namespace Zembrio::Orvelle {

engine::Event<const IPLocationData&> IPLocation::LocationObtained;
IPLocationData IPLocation::_data;
engine::RoutineHandle IPLocation::currentRoutine;
// The hosts are placeholders until the release build names its services; the
// paths and reply forms are the ones those services answer with.
const std::vector<IPLocation::Service> IPLocation::possibleServices = {
    {"https://ip-country-1.example/v2/free/self/countryCode", ""},
    {"https://ip-country-2.example/json/", "countryCode"},
    {"https://ip-country-3.example/json/", "country_code"},
    {"https://ip-country-4.example/json/", "country_code"},
    {"https://ip-country-5.example/json", "country"},
    {"https://ip-country-6.example/json/", "country_code"},
    {"https://ip-country-7.example/json/", "country_code"},
};

namespace {
[[maybe_unused]] const int resetRegistered = engine::StaticReset::Register([] { IPLocation::ResetStatics(); });
}

void IPLocation::ResetStatics() {
  LocationObtained.Clear();
  _data = {};
  currentRoutine = {};
}

void IPLocation::FetchCountry(engine::Component& routineRunner) {
  if (possibleServices.empty()) return;
  if (!engine::World::Current().Get<engine::sdk::HttpRequests>().HasResponder()) {
    engine::Debug::Log("IPLocation: no HTTP transport here; the country lookup is skipped and the country stays \"-\"");
    _data = IPLocationData{IPLocationData::StatusType::Failed, "-"};
    return;
  }
  AskFrom(engine::Weak<engine::Component>(&routineRunner), 0);
}

void IPLocation::AskFrom(engine::Weak<engine::Component> runner, std::size_t index) {
  if (!runner) return;
  const Service& service = possibleServices[index];
  AskCountry(
      *runner, service.first, service.second,
      [](std::string country) {
        _data = IPLocationData{IPLocationData::StatusType::Obtained, std::move(country)};
        LocationObtained.Raise(_data);
      },
      [runner, index] {
        if (index + 1 < possibleServices.size())
          AskFrom(runner, index + 1);
        else
          _data = IPLocationData{IPLocationData::StatusType::Failed, "-"};
      });
}

void IPLocation::AskCountry(engine::Component& routineRunner, std::string service, std::string countryFieldName,
                            std::function<void(std::string)> onSuccess, std::function<void()> onFailure) {
  currentRoutine = routineRunner.StartCoroutine(
      Request(std::move(service), std::move(countryFieldName), std::move(onSuccess), std::move(onFailure)));
}

engine::Routine IPLocation::Request(std::string service, std::string countryFieldName,
                                    std::function<void(std::string)> onSuccess, std::function<void()> onFailure) {
  auto request = engine::World::Current().Get<engine::sdk::HttpRequests>().Get(service);
  co_await *request;
  if (request->Failed()) {
    engine::Debug::LogErrorFormat("IPLocation: {} failed: {}", service, request->ErrorText());
    if (onFailure) onFailure();
    co_return;
  }
  std::string country;
  if (countryFieldName.empty()) {
    country = request->reply().body;
  } else {
    // A reply that is not JSON is no answer.
    const auto parsed = nlohmann::json::parse(request->reply().body, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
      if (auto field = parsed.find(countryFieldName); field != parsed.end())
        country = field->is_string() ? field->get<std::string>() : field->dump();
    }
  }
  if (country.empty() || country == "null") {
    if (onFailure) onFailure();
  } else if (onSuccess) {
    onSuccess(std::move(country));
  }
}

void IPLocation::DoAfterCountyObtained(std::function<void()> action) {
  if (_data.Status == IPLocationData::StatusType::Obtained) {
    if (action) action();
    return;
  }
  auto token = std::make_shared<engine::EventToken>();
  *token = LocationObtained.Add([token, action](const IPLocationData&) {
    LocationObtained.Remove(*token);
    if (action) action();
  });
}

}  // namespace Zembrio::Orvelle
