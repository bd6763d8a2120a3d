#pragma once
// Analytics as the boot leaves it: initialised, enabled, and the cloud
// platform's answer taken.
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/sdk/cloud/CloudPlatform.h"
#include "services/Orvelle.h"

namespace services_test {

// The stand-in's answer (due at once unless a test scripted it later) is taken
// without stepping a frame, so the test's clock is left as it was.
inline void StartAnalytics(engine::World& world) {
  auto& analytics = Zembrio::Orvelle::Orvelle::AnalyticManager;
  analytics.Initialize();
  analytics.EnableAnalytics();
  world.Get<engine::sdk::CloudPlatform>().InputPhase();
  ASSERT_TRUE(analytics.IsInitialized()) << "the cloud platform has not reported";
}

}  // namespace services_test
