// The player's consent as the ad SDK reports it, and what it switches.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sdk/ads/MediationSdk.h"
#include "platform/sdk/analytics/AppEventsSdk.h"
#include "platform/sdk/analytics/CloudAnalyticsSdk.h"
#include "platform/sdk/analytics/DesignAnalyticsSdk.h"
#include "platform/sdk/consent/ConsentDialog.h"
#include "services/Orvelle.h"
#include "services/analytics/OV_AnalyticsUtility.h"
#include "services/consent/GDPRManager.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace Zembrio::Orvelle {
namespace {

using engine::sdk::ConsentAnswer;
using engine::sdk::ConsentDialogState;
using Status = Consent::Status;

class ConsentTest : public services_test::ServicesTest {
 protected:
  engine::sdk::ConsentDialog& dialog = world.Get<engine::sdk::ConsentDialog>();
  GDPRManager gdpr;
  std::vector<Status> outcomes;

  // Sets the country and the dialog state together so that they agree. The answer belongs to the
  // ad SDK, which is where the manager learns whether the consent rules apply.
  void InRegion(bool applies) {
    engine::sdk::SdkConfiguration configuration;
    configuration.countryCode = applies ? "DE" : "US";
    configuration.consentDialogState = applies ? ConsentDialogState::Applies : ConsentDialogState::DoesNotApply;
    world.Get<engine::sdk::MediationSdk>().SetConfigurationAnswer(configuration);
  }
  void Handle() {
    gdpr.HandleConsent([this](Status status) { outcomes.push_back(status); });
  }
};

// Runs five situations through one manager. The outcome is compared twice: straight after the
// call, when only the cases without a dialog have one, and two frames later, when an answered
// dialog has been dismissed.
TEST_F(ConsentTest, OutcomeByRegionEarlierConsentAndTheAnswerInTheDialog) {
  struct Case {
    const char* what;
    bool inRegion;
    bool consentedEarlier;
    ConsentAnswer answer;
    std::vector<Status> atOnce;
    std::vector<Status> afterDismissal;
    bool mayCollect;
    int dialogs;
  };
  for (const Case& c : {
           Case{"consented earlier",
                true,
                true,
                ConsentAnswer::Decline,
                {Status::Consented},
                {Status::Consented},
                true,
                0},
           Case{"outside the region",
                false,
                false,
                ConsentAnswer::Decline,
                {Status::Unknown},
                {Status::Unknown},
                true,
                0},
           Case{"declines in the dialog", true, false, ConsentAnswer::Decline, {}, {Status::Denied}, false, 1},
           Case{"consents in the dialog", true, false, ConsentAnswer::Consent, {}, {Status::Consented}, true, 1},
           Case{"never answers", true, false, ConsentAnswer::NoAnswer, {}, {}, false, 1},
       }) {
    SCOPED_TRACE(c.what);
    // HandleConsent leaves its callback subscribed to the dismissal. Without this clearing, a
    // later case would also be answered by the callbacks of the earlier ones and its outcome would
    // appear several times.
    dialog.Dismissed.Clear();
    outcomes.clear();
    const int shownBefore = dialog.Shows();
    InRegion(c.inRegion);
    dialog.SetHasUserConsent(c.consentedEarlier);
    dialog.SetAnswer(c.answer);
    // Whether a dialog should be shown depends on the region alone. In the first case this is true
    // although no dialog appears, because the earlier consent is looked at separately.
    EXPECT_EQ(gdpr.ShouldShowConsentDialog(), c.inRegion);

    Handle();
    EXPECT_EQ(outcomes, c.atOnce);
    StepFrames(2);
    EXPECT_EQ(outcomes, c.afterDismissal);
    EXPECT_EQ(dialog.Shows() - shownBefore, c.dialogs);
    // A dialog that is not answered gives no outcome, and back() on an empty list is undefined.
    // For the others, only a denial forbids collection: outside the region the status is unknown
    // and collecting is allowed.
    if (!outcomes.empty()) {
      EXPECT_EQ(gdpr.MayCollect(outcomes.back()), c.mayCollect);
    }
    // Clear a dialog left up so the next case starts closed.
    dialog.SetAnswer(ConsentAnswer::Decline);
    StepFrames(2);
  }
}

// HandleConsent is called once, yet two outcomes arrive. The callback therefore has to accept a
// later change of mind and must not treat the first answer as final.
TEST_F(ConsentTest, EveryLaterDismissalIsReportedAgain) {
  InRegion(true);
  dialog.SetAnswer(ConsentAnswer::Decline, 0.5);
  Handle();
  StepSeconds(1);
  EXPECT_EQ(outcomes, std::vector<Status>{Status::Denied});

  dialog.SetAnswer(ConsentAnswer::Consent);
  // Shows the dialog directly, without a new callback; the one from Handle is still subscribed and
  // receives the new answer.
  gdpr.ShowConsentDialog();  // the player opens the dialog again later
  StepFrames(2);
  EXPECT_EQ(outcomes, (std::vector<Status>{Status::Denied, Status::Consented}));
  EXPECT_TRUE(gdpr.CanCollectPersonalInfo());
}

TEST_F(ConsentTest, ADeclineSwitchesCollectionOffAtEachDestination) {
  // The three destinations must be running first, since the decline is applied to them when the
  // callback runs.
  services_test::StartAnalytics(world);
  InRegion(true);
  dialog.SetAnswer(ConsentAnswer::Decline);
  // As the facade hands it on once the ad SDK has started.
  gdpr.HandleConsent([this](Status status) { Orvelle::AnalyticManager.SetConsentStatus(gdpr.MayCollect(status)); });
  StepFrames(2);

  EXPECT_FALSE(world.Get<engine::sdk::DesignAnalyticsSdk>().IsEventSubmissionEnabled());
  EXPECT_FALSE(world.Get<engine::sdk::CloudAnalyticsSdk>().IsAnalyticsCollectionEnabled());
  EXPECT_FALSE(world.Get<engine::sdk::AppEventsSdk>().IsAdvertiserIDCollectionEnabled());
  // The destinations react differently. Design and cloud analytics stop sending events, while the
  // app events destination gives up only the advertiser identifier and still receives this one.
  OV_AnalyticsUtility::SendEvent("UI_Button_Play", true);
  EXPECT_EQ(design->Count("UI_Button_Play"), 0);
  EXPECT_EQ(cloud->Count("UI_Button_Play"), 0);
  EXPECT_EQ(appEvents->Count("UI_Button_Play"), 1);
}

// The consent is given before the destination starts, with no later change to announce it, so
// Initialize has to ask for it. Both values are tried because a fixed default would pass with one
// of them.
TEST_F(ConsentTest, TheAppEventsDestinationAppliesTheSdksConsentWhenItStarts) {
  for (bool consented : {false, true}) {
    dialog.SetHasUserConsent(consented);
    // The SDK from the previous round has already been initialised, so each round installs a new
    // one. It is fetched from the world again afterwards, because the earlier object has been
    // replaced.
    world.Install(std::make_unique<engine::sdk::AppEventsSdk>(world));  // a fresh, uninitialised SDK
    AppEventsAnalyticsHandler handler;
    handler.Initialize();
    EXPECT_EQ(world.Get<engine::sdk::AppEventsSdk>().IsAdvertiserIDCollectionEnabled(), consented);
  }
}

// The query answers Unknown and logs an error whatever the player chose. Callers have to rely on
// the status handed to the HandleConsent callback instead.
TEST_F(ConsentTest, TheCurrentStatusIsNotSupported) {
  EXPECT_EQ(gdpr.GetCurrentConsentStatus(), Status::Unknown);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "GetCurrentConsentStatus is not supported"));
}

}  // namespace
}  // namespace Zembrio::Orvelle
