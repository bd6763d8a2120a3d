/*
 * Checks how the cloud services start: the dependency check behind the cloud app, the notification
 * manager's replayed start event, crash reporting and authentication. The app's start is
 * asynchronous, with a status that moves from initializing to an outcome and an event that
 * announces it, while notifications are ready as soon as Initialize returns. The app manager keeps
 * its state in statics, so it must be reset before a second start can be observed in the same
 * test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/sdk/cloud/CloudPlatform.h"
#include "platform/sdk/cloud/CrashReporter.h"
#include "services/cloud/CloudAppManager.h"
#include "services/cloud/CloudAuthManager.h"
#include "services/cloud/CrashReportManager.h"
#include "services/cloud/NotificationManager.h"
#include "tests/support/TestWorld.h"

namespace Zembrio::Orvelle {
namespace {

using engine::sdk::DependencyStatus;

class CloudBootstrapTest : public clinic::testing::TestWorld {
 protected:
  engine::sdk::CloudPlatform& platform = world.Get<engine::sdk::CloudPlatform>();
};

// Two callers start the cloud app: the boot sequence and the analytics destination. The second
// call must join the check already running, for a successful answer and for a failing one.
TEST_F(CloudBootstrapTest, SecondStartMakesNoSecondCheckAndItsHandlerStillHearsTheOutcome) {
  const std::pair<DependencyStatus, CloudInitializeStatus> cases[] = {
      {DependencyStatus::Available, CloudInitializeStatus::Initialized},
      {DependencyStatus::UnavailableUpdating, CloudInitializeStatus::InitializeError},
  };
  for (const auto& [dependencies, outcome] : cases) {
    SCOPED_TRACE(engine::sdk::DependencyStatusName(dependencies));
    // Without this reset the second round would find the outcome of the first, and its start would
    // not run a new check. The log is cleared too, so the error count belongs to one round.
    CloudAppManager::ResetStatics();
    log.Clear();
    platform.SetDependencyAnswer({dependencies, 0.5, true});
    // The platform object stays the same in both rounds and its counter keeps growing, so only the
    // difference is meaningful.
    const int checksBefore = platform.DependencyChecks();

    CloudAppManager::Initialize();
    EXPECT_EQ(CloudAppManager::InitializeStatus(), CloudInitializeStatus::Initializing);
    std::vector<CloudInitializeStatus> heard;
    // Added after the start but before the answer arrives. Hearing exactly one outcome shows that
    // the second Initialize neither removes the handler nor announces the result twice.
    CloudAppManager::OnInitializeFinish.Add([&heard](CloudInitializeStatus status) { heard.push_back(status); });
    CloudAppManager::Initialize();  // the analytics destination's call
    StepSeconds(1);

    EXPECT_EQ(platform.DependencyChecks() - checksBefore, 1);
    EXPECT_EQ(CloudAppManager::InitializeStatus(), outcome);
    EXPECT_EQ(heard, std::vector<CloudInitializeStatus>{outcome});
    EXPECT_EQ(log.Count("could not resolve all cloud platform dependencies (UnavailableUpdating)"),
              outcome == CloudInitializeStatus::InitializeError ? 1 : 0);
  }
}

// Adding a handler after the start calls it at once, which brings both counters to 1. The second
// Initialize raises the event again for both handlers, giving 2 each, so a handler has to cope
// with being called more than once.
TEST_F(CloudBootstrapTest, NotificationHandlerAddedAfterTheStartRunsAtOnceAndStaysSubscribed) {
  int early = 0, late = 0;
  NotificationManager::Initialized.Add([&early] { ++early; });
  NotificationManager::Initialize();
  EXPECT_TRUE(NotificationManager::IsInitialized());
  NotificationManager::Initialized.Add([&late] { ++late; });
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 1);
  NotificationManager::Initialize();
  EXPECT_EQ(early, 2);
  EXPECT_EQ(late, 2);
}

TEST_F(CloudBootstrapTest, CrashReportsGoToThePlatformsReporterAndAuthenticationSignsNobodyIn) {
  CrashReportManager crashes;
  crashes.Initialize();
  crashes.SetCustomKey("level", "4");
  crashes.LogException(std::runtime_error("tube overflow"));
  // Collection is switched off before the last message. The expected list ends with the exception,
  // so what is logged while off is dropped and not kept for later.
  crashes.SetCrashReportCollectionEnabled(false);
  crashes.Log("while off");
  EXPECT_FALSE(crashes.IsCrashReportCollectionEnabled());
  const std::vector<engine::sdk::CrashReport> expected = {
      {engine::sdk::CrashReport::Kind::CustomKey, "level", "4"},
      {engine::sdk::CrashReport::Kind::Exception, "tube overflow", ""},
  };
  EXPECT_EQ(world.Get<engine::sdk::CrashReporter>().Reports(), expected);

  int signedIn = 0;
  // The handler is added before Initialize so that a sign-in during the start would be counted.
  // Being initialized says nothing about a user: there is none after three frames.
  CloudAuthManager::AuthenticationResulted.Add([&signedIn](const engine::sdk::CloudUser&) { ++signedIn; });
  CloudAuthManager::Initialize();
  StepFrames(3);
  EXPECT_TRUE(CloudAuthManager::IsInited());
  EXPECT_FALSE(CloudAuthManager::User());
  EXPECT_EQ(signedIn, 0);
}

}  // namespace
}  // namespace Zembrio::Orvelle
