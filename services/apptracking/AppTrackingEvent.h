#pragma once
// One attribution event: its token and callback parameters, in the order added.
#include <string>
#include <utility>
#include <vector>

namespace Zembrio::Orvelle {

class AppTrackingEvent {
 public:
  explicit AppTrackingEvent(std::string eventToken) : _eventToken(std::move(eventToken)) {}

  const std::string& EventToken() const { return _eventToken; }
  // Key, value, key, value ...
  const std::vector<std::string>& CallbackList() const { return _callbackList; }

  void addCallbackParameter(std::string key, std::string value) {
    _callbackList.push_back(std::move(key));
    _callbackList.push_back(std::move(value));
  }

 private:
  std::string _eventToken;
  std::vector<std::string> _callbackList;
};

}  // namespace Zembrio::Orvelle
