/*
 * Gathers the data of one event as plain values until the tracking manager's TrackEvent copies
 * them into an SDK event. Nothing is checked here: empty strings and an unset revenue mean "not
 * given", and the manager leaves those out when it sends.
 */
#pragma once
// One attribution event as the services build it: the token, optional revenue,
// and callback and partner parameters in the order added.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zembrio::Orvelle {

class AppTrackingEvent {
 public:
  explicit AppTrackingEvent(std::string eventToken) : _eventToken(std::move(eventToken)) {}

  const std::string& EventToken() const { return _eventToken; }
  const std::string& Currency() const { return _currency; }
  const std::string& TransactionId() const { return _transactionId; }
  const std::string& CallbackId() const { return _callbackId; }
  // Optional, so that a revenue of 0 can be told from none at all.
  const std::optional<double>& Revenue() const { return _revenue; }
  // Key, value, key, value ...
  const std::vector<std::string>& CallbackList() const { return _callbackList; }
  const std::vector<std::string>& PartnerList() const { return _partnerList; }

  // Amount and currency are set together because the manager forwards revenue only when both are
  // there; a second call replaces both.
  void setRevenue(double amount, std::string currency) {
    _revenue = amount;
    _currency = std::move(currency);
  }
  // Both pushes belong together: the reader steps through the list two at a time. A repeated key
  // is kept twice.
  void addCallbackParameter(std::string key, std::string value) {
    _callbackList.push_back(std::move(key));
    _callbackList.push_back(std::move(value));
  }
  void addPartnerParameter(std::string key, std::string value) {
    _partnerList.push_back(std::move(key));
    _partnerList.push_back(std::move(value));
  }
  void setTransactionId(std::string transactionId) { _transactionId = std::move(transactionId); }
  void setCallbackId(std::string callbackId) { _callbackId = std::move(callbackId); }

 private:
  std::string _currency;
  std::string _eventToken;
  std::string _callbackId;
  std::string _transactionId;
  std::optional<double> _revenue;
  std::vector<std::string> _partnerList;
  std::vector<std::string> _callbackList;
};

}  // namespace Zembrio::Orvelle
