/*
 * Records attribution events and ad revenue, writing a JSON line for each when an output is set,
 * and answers attribution and advertising-id requests through functions posted to the world. Start
 * and SetAttribution may come in either order: the attribution callback is posted once both a
 * configuration and a scripted attribution exist. Posted functions hold a weak reference to _alive
 * and do nothing once it has expired.
 */
#include "platform/sdk/attribution/AttributionSdk.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/Recorded.h"

namespace engine::sdk {

namespace {

std::optional<std::string> FindIn(const AttributionParameters& parameters, std::string_view name) {
  for (const auto& [key, value] : parameters)
    if (key == name) return value;
  return std::nullopt;
}

// Should a name come twice, the object keeps the last value, while FindIn answers with the first.
// An empty list gives {}, not null.
nlohmann::ordered_json ToObject(const AttributionParameters& parameters) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) object[key] = value;
  return object;
}

}  // namespace

std::optional<std::string> AttributionEvent::Find(std::string_view name) const {
  return FindIn(callbackParameters, name);
}

std::optional<std::string> AttributionEvent::FindPartner(std::string_view name) const {
  return FindIn(partnerParameters, name);
}

AttributionSdk::AttributionSdk(World& world) : _world(&world) {}

AttributionSdk& AttributionSdk::Current() { return World::Current().Get<AttributionSdk>(); }

void AttributionSdk::Start(AttributionConfig config, Component* receiver) {
  // A stored configuration doubles as the mark of having started.
  if (_config) {
    Debug::LogWarning("AttributionSdk: started already; the second start is ignored");
    return;
  }
  _config = std::move(config);
  // Kept apart from the receiver itself, so that "none was given" differs from "it is gone": the
  // first still gets the callback, the second withholds it.
  _hasReceiver = receiver != nullptr;
  _receiver = receiver;
  if (_scriptedAttribution) PostAttributionCallback();
}

void AttributionSdk::SetAttribution(Attribution attribution) {
  // Scripting the same attribution again posts nothing.
  if (_scriptedAttribution == attribution) return;
  _scriptedAttribution = std::move(attribution);
  if (_config) PostAttributionCallback();
}

void AttributionSdk::PostAttributionCallback() {
  std::weak_ptr<bool> alive = _alive;
  _world->Post([this, alive] {
    // Expiry is tested first because the other conditions read members through `this`. The
    // scripted attribution is read when the function runs, not when it was posted: if A and then B
    // are scripted before either post runs, the first delivers B and the second finds nothing new.
    if (alive.expired() || !_scriptedAttribution || _attribution == _scriptedAttribution) return;
    // Set ahead of the next check, so the attribution becomes current even when there is no
    // callback to tell.
    _attribution = _scriptedAttribution;
    if (!_config->attributionChanged || (_hasReceiver && !_receiver)) return;
    // A copy: the callback may script a new attribution.
    const Attribution current = *_attribution;
    _config->attributionChanged(current);
  });
}

void AttributionSdk::RequestAdvertisingId(std::function<void(const std::string&)> answer) {
  // An empty function is turned away here, since calling it later would throw.
  if (!answer) return;
  if (_holdAnswers) {
    _heldAnswers.push_back(std::move(answer));
    return;
  }
  PostAnswer(std::move(answer));
}

void AttributionSdk::HoldAdvertisingIdAnswers(bool hold) {
  _holdAnswers = hold;
  if (hold) return;
  // Taken into a local list, so the loop walks a list that no new request can grow. Answers are
  // posted in the order they were asked for.
  auto held = std::move(_heldAnswers);
  _heldAnswers.clear();
  for (auto& answer : held) PostAnswer(std::move(answer));
}

void AttributionSdk::PostAnswer(std::function<void(const std::string&)> answer) {
  std::weak_ptr<bool> alive = _alive;
  _world->Post([this, alive, answer = std::move(answer)] {
    if (alive.expired()) return;
    // The id as it is when the answer arrives.
    const std::string id = _advertisingId;
    // The answer gets the local copy, so a change to _advertisingId during the call cannot alter
    // the text it was handed.
    answer(id);
  });
}

void AttributionSdk::TrackEvent(AttributionEvent event) {
  // Thrown before anything is written or recorded, so a failed event leaves neither a line nor a
  // count.
  if (!_failure.empty()) throw std::runtime_error(_failure);
  // The line is built before the event is moved into the record; the other way round it would
  // describe a moved-from event.
  if (_output) _output->WriteLine(Line(SecondsSinceBoot(), event));
  sdk::Record(_events, std::move(event));
}

// The failure text that makes TrackEvent throw has no effect on revenue reports.
void AttributionSdk::TrackAdRevenue(AdRevenueReport report) {
  if (_output) _output->WriteLine(Line(SecondsSinceBoot(), report));
  sdk::Record(_adRevenues, std::move(report));
}

int AttributionSdk::Count(std::string_view token) const {
  return static_cast<int>(
      std::count_if(_events.begin(), _events.end(), [&](const AttributionEvent& e) { return e.token == token; }));
}

// Points into the recorded events, so use it before more are tracked.
const AttributionEvent* AttributionSdk::Last(std::string_view token) const {
  for (auto it = _events.rbegin(); it != _events.rend(); ++it)
    if (it->token == token) return &*it;
  return nullptr;
}

// A token "abc" with revenue 0.5 in "EUR" and nothing else gives t, "token": "abc", "params": {},
// "revenue": 0.5, "currency": "EUR". Params stays even when empty.
nlohmann::ordered_json AttributionSdk::Line(double t, const AttributionEvent& event) {
  nlohmann::ordered_json line;
  line["t"] = t;
  line["token"] = event.token;
  line["params"] = ToObject(event.callbackParameters);
  // Only what the event carries, so a plain event stays a short line.
  if (!event.partnerParameters.empty()) line["partner"] = ToObject(event.partnerParameters);
  // Currency is written only beside a revenue, and a revenue set to 0 still counts as one.
  if (event.revenue) {
    line["revenue"] = *event.revenue;
    line["currency"] = event.currency;
  }
  if (!event.transactionId.empty()) line["transactionId"] = event.transactionId;
  if (!event.callbackId.empty()) line["callbackId"] = event.callbackId;
  return line;
}

// Writes its fields even when they are empty; "adRevenue" in place of "token" marks the line as a
// revenue report.
nlohmann::ordered_json AttributionSdk::Line(double t, const AdRevenueReport& report) {
  nlohmann::ordered_json line;
  line["t"] = t;
  line["adRevenue"] = report.source;
  line["revenue"] = report.revenue;
  line["currency"] = report.currency;
  line["network"] = report.network;
  line["adUnit"] = report.adUnit;
  line["placement"] = report.placement;
  return line;
}

}  // namespace engine::sdk
