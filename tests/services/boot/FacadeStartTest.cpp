// The services started as the boot scene starts them (facade, remote-
// configuration manager, initializer), on scripted SDK stand-ins: what the
// second stage sets going, and which real values the reports carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "platform/sdk/gameservices/GameServices.h"
#include "platform/sdk/http/HttpRequests.h"
#include "platform/sdk/links/ApplicationLinks.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"
#include "services/Orvelle.h"
#include "services/OrvelleInitializer.h"
#include "services/deeplinks/DeepLinkManager.h"
#include "services/location/IPLocation.h"
#include "services/remoteconfig/RCManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace Zembrio::Orvelle {
namespace {

using engine::sdk::AnalyticsParameterValue;

// The scripted answers are installed in SetUp and the services start only in Boot, so a test can
// replace an answer or store a preference between the two.
class FacadeStartTest : public services_test::ServicesTest {
 protected:
  engine::sdk::HttpRequests& http = world.Get<engine::sdk::HttpRequests>();
  engine::sdk::GameServices& gameServices = world.Get<engine::sdk::GameServices>();
  engine::sdk::AttributionSdk& attribution = world.Get<engine::sdk::AttributionSdk>();
  Orvelle* facade = nullptr;

  void SetUp() override {
    ServicesTest::SetUp();
    // The fetch succeeds with the single value ConfigID "B7", which the first test finds again in
    // the attribution event.
    world.Get<engine::sdk::RemoteConfigService>().SetFetchSource([] {
      return engine::sdk::FetchAnswer{engine::sdk::FetchOutcome::Success, {{"ConfigID", "B7"}}, 0};
    });
    // A single lookup address keeps the result predictable: when it fails, there is no second
    // service to fall back on.
    IPLocation::SetPossibleServices({{"https://country.test/v2/free/self/countryCode", ""}});
    http.SetResponder([](const std::string&) { return engine::sdk::HttpReply{200, "TR", ""}; });
  }

  // The boot scene's objects; the initializer's creation runs the boot sequence.
  void Boot() {
    // The order matters. The facade's tokens, version and build number, and the configuration
    // manager it refers to, must be in place before the initializer is added in the last line,
    // because the boot sequence reads them from there.
    engine::GameObject& parent = world.CreateObject("OrvelleParent");
    facade = &world.CreateObject("Orvelle", &parent.transform()).AddComponent<Orvelle>();
    facade->AppTrackingManagerConfig.appToken = "app-token";
    facade->OV_AppTrackingConfig.RemoteConfigToken = "rc-token";
    facade->applicationVersion = "2.3.4";
    // The build data is optional and starts empty, so it has to be created before the number can
    // be set.
    facade->_editorRetrievedData.emplace();
    facade->_editorRetrievedData->SetBuildNumber(77);
    engine::GameObject& services = world.CreateObject("Services");
    facade->_rCManager = services.AddComponent<RCManager>();
    services.AddComponent<OrvelleInitializer>();
  }
  // Steps one frame at a time, at most 600, so a fetch that does not finish fails the test instead
  // of hanging it. The assertion leaves only this helper; the calling test continues after it.
  void StepUntilFetched() {
    for (int i = 0; i < 600 && !OrvelleInitializer::IsRCFetched(); ++i) StepFrames(1);
    ASSERT_TRUE(OrvelleInitializer::IsRCFetched());
  }
  // Properties are recorded in the order they were set, so the last match is the current value. A
  // property that was not set gives empty text.
  std::string UserProperty(const std::string& name) const {
    std::string value;
    for (const auto& [key, text] : cloud->UserProperties())
      if (key == name) value = text;
    return value;
  }
};

TEST_F(FacadeStartTest, RemoteConfigurationReportsTheCountryTheBuildAndItsTokenFromTheRealValues) {
  Boot();
  StepUntilFetched();
  // The reports are looked at two frames after the fetch flag is seen, not in the same frame.
  StepFrames(2);

  const auto* tag = appEvents->Last("ConfigTag");
  ASSERT_NE(tag, nullptr);
  ASSERT_NE(tag->Find("CountryCode"), nullptr);
  EXPECT_EQ(*tag->Find("CountryCode"), AnalyticsParameterValue(std::string("TR")));
  std::vector<std::string> order;
  for (const auto& parameter : tag->parameters) order.push_back(parameter.name);
  EXPECT_EQ(order, (std::vector<std::string>{"InCacheConfig", "AppliedConfig", "CountryCode"})) << "the sender's order";
  EXPECT_EQ(appEvents->Count("CountryObtained"), 1) << "once, from the second stage";
  // The build number is padded to four digits: 77 becomes "0077".
  EXPECT_EQ(UserProperty("OV_BuildNumber"), "0077");

  // Finding the event under "rc-token" shows that the token travelled from the facade's
  // configuration. CT is the fetched ConfigID and AV is the facade's application version.
  const auto* event = attribution.Last("rc-token");
  ASSERT_NE(event, nullptr) << "the remote-configuration event goes out with the facade's token";
  EXPECT_EQ(event->Find("CT"), "B7");
  EXPECT_EQ(event->Find("AV"), "2.3.4");
  EXPECT_FALSE(log.Contains("EVENT TOKEN IS EMPTY"));
}

TEST_F(FacadeStartTest, AFailedLookupSendsNoCountryAndReportsADash) {
  // Replaces the answer from SetUp before Boot, so the lookup meets status 503. The configuration
  // report still goes out with "-" for the country, whereas the event about an obtained country is
  // left out.
  http.SetResponder([](const std::string&) { return engine::sdk::HttpReply{503, "", ""}; });
  Boot();
  StepUntilFetched();
  StepFrames(2);
  EXPECT_EQ(appEvents->Count("CountryObtained"), 0);
  ASSERT_NE(appEvents->Last("ConfigTag"), nullptr);
  EXPECT_EQ(*appEvents->Last("ConfigTag")->Find("CountryCode"), AnalyticsParameterValue(std::string("-")));
}

// Nothing is stored under the signed-in key here, and that is what keeps the start from opening a
// sign-in the player did not ask for.
TEST_F(FacadeStartTest, ANewInstallNeverSignsInByItself) {
  Boot();
  StepFrames(5);
  ASSERT_TRUE(Orvelle::Initialized());
  EXPECT_EQ(gameServices.AuthenticateRequests(), 0);
}

TEST_F(FacadeStartTest, APlayerSignedInAtTheLastPauseIsSignedInAgainAtStartUntilSignedOutElsewhere) {
  // Written before Boot because the stored value is read during the start. It stands for a player
  // who was signed in when the app last paused.
  engine::Preferences::SetInt(SocialPlatformManager::LoggedInKey, 1);
  Boot();
  StepFrames(5);
  EXPECT_EQ(gameServices.AuthenticateRequests(), 2) << "the manager's start and the facade's own call";
  EXPECT_TRUE(Orvelle::SocialPlatformManager.IsAuthenticated());

  // Changing the state alone writes nothing; the pause that follows does. Reading with -1 as the
  // default separates a stored 0 from a missing key.
  gameServices.SetAuthenticated(false);  // signed out in the platform's own screens
  world.SendApplicationPause(true);
  EXPECT_EQ(engine::Preferences::GetInt(SocialPlatformManager::LoggedInKey, -1), 0)
      << "the facade forwards the pause, which records the state";
}

struct LinkCase {
  const char* link;
  const char* campaign;
  const char* source;
};

// Takes over the whole boot fixture and adds the link cases, so each link goes through a complete
// start.
class FacadeDeepLinkTest : public FacadeStartTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(FacadeDeepLinkTest, TheStartLinkIsReadInTheSecondStageWhateverItHolds) {
  // The link must be set before Boot, since it is read while the services start.
  world.Get<engine::sdk::ApplicationLinks>().SetStartLink(GetParam().link);
  Boot();
  StepFrames(3);
  ASSERT_TRUE(Orvelle::Initialized()) << "a bad entry never stops the start";
  EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("campaign"), GetParam().campaign);
  EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("source"), GetParam().source);
}

// Entries follow the question mark, separated by slashes, with a comma between name and value, and
// braces around a value are removed: "campaign,{summer}/source,ads" gives "summer" and "ads". In
// the second link "campaign" has no comma and stays empty, and the text after the second question
// mark does not become part of the source. The last two links have no entries, and missing names
// read as empty.
INSTANTIATE_TEST_SUITE_P(Links, FacadeDeepLinkTest,
                         ::testing::Values(LinkCase{"clinic://open?campaign,{summer}/source,ads", "summer", "ads"},
                                           LinkCase{"clinic://open?campaign/source,{ads}?ignored,x", "", "ads"},
                                           LinkCase{"clinic://open", "", ""}, LinkCase{"clinic://open?", "", ""}));

}  // namespace
}  // namespace Zembrio::Orvelle
