/*
 * Lets the services initialize tracking, send events and read the ad event tokens without
 * depending on the class that talks to the SDK. Initialize comes first, since it supplies the
 * config that holds the tokens.
 */
#pragma once
// What the services need of the attribution wrapper.
#include <map>
#include <string>

#include "services/apptracking/AppTrackingEvent.h"
#include "services/apptracking/AppTrackingManagerConfig.h"

namespace Zembrio::Orvelle {

class IAppTrackingManager {
 public:
  // Virtual, so deleting an implementation through this interface runs its own destructor.
  virtual ~IAppTrackingManager() = default;

  virtual void Initialize(const AppTrackingManagerConfig& config) = 0;
  virtual void TrackUCS(bool status) = 0;
  virtual void TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& callbackParams,
                          bool withGameProgressTracing) = 0;
  virtual void TrackEvent(const AppTrackingEvent& trackingEvent, bool withGameProgressTracing) = 0;
  virtual const std::string& GetInterstitialEventId() const = 0;
  virtual const std::string& GetRewardedEventId() const = 0;
  virtual const std::string& GetInterstitialOpportunityEventId() const = 0;
  virtual const std::string& GetRewardedOpportunityEventId() const = 0;

 protected:
  // Construction and copying are protected: derived classes can use them, but outside code cannot
  // copy through an interface reference and slice the object.
  IAppTrackingManager() = default;
  IAppTrackingManager(const IAppTrackingManager&) = default;
  IAppTrackingManager& operator=(const IAppTrackingManager&) = default;
  IAppTrackingManager(IAppTrackingManager&&) = default;
  IAppTrackingManager& operator=(IAppTrackingManager&&) = default;
};

}  // namespace Zembrio::Orvelle
