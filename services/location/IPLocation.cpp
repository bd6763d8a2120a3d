/*
 * Finds the player's country code by asking a list of web services in turn until one replies with
 * two letters. FetchCountry starts at the first service; AskFrom hands each one to AskCountry,
 * whose Request routine awaits the reply and then calls one of two callbacks. Success stores the
 * code and raises LocationObtained, failure moves on to the next service. The result sits in
 * shared statics, where DoAfterCountyObtained looks before it decides to wait. ServicesFromJson
 * and ServicesFromFile only read a list and return it.
 */
#include "services/location/IPLocation.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/OutsideJson.h"
#include "platform/sdk/http/HttpRequests.h"
#include "platform/sdk/remoteconfig/HttpGet.h"

namespace Zembrio::Orvelle {

namespace {
// Plain ranges instead of std::isalpha, which depends on the locale and is undefined for negative
// char values.
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view Blank = " \t\r\n";
  const auto first = text.find_first_not_of(Blank);
  // Past this check a character that is not blank exists, so find_last_not_of below cannot return
  // npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}
}  // namespace

std::optional<std::vector<IPLocation::Service>> IPLocation::ServicesFromJson(std::string_view json,
                                                                             std::string_view origin) {
  // One bad entry refuses the whole list, so a caller gets every service or nullopt. An empty JSON
  // list is valid and gives an empty vector.
  std::string why;
  const std::optional<nlohmann::json> document = engine::sdk::ParseOutsideJson(json, why);
  if (!document || !document->is_array()) {
    engine::Debug::LogErrorFormat("Country services {}: not a JSON list of services{}", origin,
                                  document ? std::string() : " (" + why + ")");
    return std::nullopt;
  }
  const nlohmann::json& parsed = *document;
  std::vector<Service> services;
  for (const auto& entry : parsed) {
    const auto url = entry.is_object() ? entry.find("url") : entry.end();
    const auto field = entry.is_object() ? entry.find("field") : entry.end();
    if (!entry.is_object() || url == entry.end() || !url->is_string() ||
        (field != entry.end() && !field->is_string())) {
      // Each earlier entry was added, so size() + 1 is the position of this one, counted from 1.
      engine::Debug::LogErrorFormat("Country services {}: entry {} has no text \"url\" (and optional text \"field\")",
                                    origin, services.size() + 1);
      return std::nullopt;
    }
    // A missing "field" becomes an empty name, which CountryFromReply takes to mean that the whole
    // reply body is the code.
    services.emplace_back(url->get<std::string>(), field == entry.end() ? std::string() : field->get<std::string>());
  }
  return services;
}

std::optional<std::vector<IPLocation::Service>> IPLocation::ServicesFromFile(const std::filesystem::path& path) {
  std::string why;
  const std::optional<std::string> text =
      engine::ReadOwnFile(path, engine::sdk::OutsideJsonMaxBytes, why, engine::Links::Follow);
  if (!text) {
    engine::Debug::LogErrorFormat("Country services {} cannot be read ({})", path.string(), why);
    return std::nullopt;
  }
  return ServicesFromJson(*text, path.string());
}

void IPLocation::FetchCountry(engine::Component& routineRunner) {
  if (statics->possibleServices.empty()) {
    engine::Debug::Log("IPLocation: no country services are set; the country stays \"-\"");
    // LocationObtained is not raised for a failure, here or after the last service, so actions
    // waiting in DoAfterCountyObtained do not run.
    statics->_data = IPLocationData{IPLocationData::StatusType::Failed, "-"};
    return;
  }
  AskFrom(engine::Weak<engine::Component>(&routineRunner), 0);
}

void IPLocation::AskFrom(engine::Weak<engine::Component> runner, std::size_t index) {
  // The runner is held weakly because it may be destroyed while a request is under way; the chain
  // then stops and the stored status stays as it was.
  if (!runner) return;
  const Service& service = statics->possibleServices[index];
  AskCountry(
      *runner, service.first, service.second,
      [](std::string country) {
        // Stored before the raise, so that handlers and later readers of the statics see the same
        // data.
        statics->_data = IPLocationData{IPLocationData::StatusType::Obtained, std::move(country)};
        LocationObtained.Raise(statics->_data);
      },
      [runner, index] {
        // With three services, a failure at index 0 or 1 asks the next one; at index 2 the check 3
        // < 3 is false and the status becomes Failed.
        if (index + 1 < statics->possibleServices.size())
          AskFrom(runner, index + 1);
        else
          statics->_data = IPLocationData{IPLocationData::StatusType::Failed, "-"};
      });
}

void IPLocation::AskCountry(engine::Component& routineRunner, std::string service, std::string countryFieldName,
                            std::function<void(std::string)> onSuccess, std::function<void()> onFailure) {
  statics->currentRoutine = routineRunner.StartCoroutine(
      Request(std::move(service), std::move(countryFieldName), std::move(onSuccess), std::move(onFailure)));
}

// Accepts exactly two ASCII letters once blanks are trimmed and keeps their case: a plain body
// "US\n" gives "US", and {"cc":" de "} with field name "cc" gives "de". "USA" or a number in the
// field gives nullopt.
std::optional<std::string> IPLocation::CountryFromReply(std::string_view body, const std::string& countryFieldName) {
  std::string text;
  if (countryFieldName.empty()) {
    text = body;
  } else {
    // A reply that is not JSON is no answer.
    std::string why;
    const std::optional<nlohmann::json> parsed = engine::sdk::ParseOutsideJson(body, why);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const auto field = parsed->find(countryFieldName);
    if (field == parsed->end() || !field->is_string()) return std::nullopt;
    text = field->get<std::string>();
  }
  const std::string_view code = Trimmed(text);
  if (code.size() != 2 || !IsAsciiLetter(code[0]) || !IsAsciiLetter(code[1])) return std::nullopt;
  // Copied into a new string, because code is only a view into the local text.
  return std::string(code);
}

// The parameters are taken by value because the routine outlives the call that starts it:
// references could dangle across the wait.
engine::Routine IPLocation::Request(std::string service, std::string countryFieldName,
                                    std::function<void(std::string)> onSuccess, std::function<void()> onFailure) {
  auto request = engine::World::Current().Get<engine::sdk::HttpRequests>().Get(service);
  co_await *request;
  // The address may carry a key: only its host reaches the log.
  const std::string where = engine::sdk::RedactedUrl(service);
  if (request->Failed()) {
    engine::Debug::LogErrorFormat("IPLocation: {} failed: {}", where, request->ErrorText());
    if (onFailure) onFailure();
    co_return;
  }
  auto country = CountryFromReply(request->reply().body, countryFieldName);
  // A reply that arrives but holds no valid code counts as a failure too, so AskFrom's chain goes
  // on to the next service.
  if (!country) {
    if (onFailure) onFailure();
  } else if (onSuccess) {
    onSuccess(std::move(*country));
  }
}

void IPLocation::DoAfterCountyObtained(std::function<void()> action) {
  if (statics->_data.Status == IPLocationData::StatusType::Obtained) {
    if (action) action();
    return;
  }
  // The handler needs its own token to unsubscribe, yet Add returns the token only after the
  // handler has been built. Sharing the token on the heap lets the handler read the value filled
  // in afterwards.
  auto token = std::make_shared<engine::EventToken>();
  *token = LocationObtained.Add([token, action](const IPLocationData&) {
    LocationObtained.Remove(*token);
    if (action) action();
  });
}

}  // namespace Zembrio::Orvelle
