/*
 * Declares the abstract interface through which callers start analytics, switch it and its
 * consent, send events and set user properties or dimensions. Events without parameters name their
 * destinations on each call; those with parameters take no destination list.
 */
#pragma once
// What the services reach of the analytics fan-out.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "services/analytics/AnalyticPlatform.h"
#include "services/analytics/AnalyticsParameters.h"

namespace Zembrio::Orvelle {

class IAnalyticManager {
 public:
  // Lets an implementation be deleted through a pointer to this interface.
  virtual ~IAnalyticManager() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void EnableAnalytics() = 0;
  virtual void DisableAnalytics() = 0;
  virtual bool IsEnabled() const = 0;
  virtual void SetConsentStatus(bool consentStatus) = 0;
  // The span does not own its elements, so the caller's array must live at least until the call
  // returns.
  virtual void SendEvent(const std::string& eventName, std::span<const AnalyticPlatform> platforms) = 0;
  virtual void SendEvent(const std::string& eventName, float value, std::span<const AnalyticPlatform> platforms) = 0;
  // The reference is not const: an implementation may change the caller's parameters, and a
  // temporary cannot be passed.
  virtual void SendEvent(const std::string& label, AnalyticsParameters& parameters) = 0;
  virtual void SendEvent(const std::string& label, AnalyticsParameters& parameters, float value) = 0;
  virtual void SetCustomDimension(const std::string& label, int value, const CustomDimension& dimension) = 0;
  virtual void SetCustomDimension01(int value, const CustomDimension& dimension) = 0;
  virtual void SetCustomDimension02(int value, const CustomDimension& dimension) = 0;
  virtual void SetCustomDimension03(int value, const CustomDimension& dimension) = 0;
  virtual void SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) = 0;
  virtual void SetUserProperty(const std::string& propertyLabel, const std::string& value) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

 protected:
  // Protected, so that code holding only the interface cannot copy it and slice the
  // implementation.
  IAnalyticManager() = default;
  IAnalyticManager(const IAnalyticManager&) = default;
  IAnalyticManager& operator=(const IAnalyticManager&) = default;
};

}  // namespace Zembrio::Orvelle
