// The three analytics SDK stand-ins from their callers' side.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine/World.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/analytics/AppEventsSdk.h"
#include "platform/sdk/analytics/CloudAnalyticsSdk.h"
#include "platform/sdk/analytics/DesignAnalyticsSdk.h"
#include "tests/platform/sdk/TempFiles.h"

namespace engine::sdk {
namespace {

// Each test routes its SDK into this recording destination, which keeps events and user properties
// in memory for comparison. It is shared, so the test can still read it after handing it to
// SetOutput.
struct AnalyticsSdkTest : ::testing::Test {
  World world;
  std::shared_ptr<RecordingAnalyticsDestination> out = std::make_shared<RecordingAnalyticsDestination>();
};

// Events pass only between Initialize and the switch-off. GD_Early comes too soon and GD_Off too
// late, which makes the 2 dropped events; they are not held back for later delivery.
TEST_F(AnalyticsSdkTest, DesignEventsNeedTheServiceStartedAndSubmissionOn) {
  auto& sdk = world.Get<DesignAnalyticsSdk>();
  sdk.SetOutput(out);
  sdk.NewDesignEvent("GD_Early");
  sdk.Initialize();
  sdk.NewDesignEvent("GD_Start");
  sdk.NewDesignEvent("GD_Spin", 2.5f);
  sdk.SetEnabledEventSubmission(false);
  sdk.NewDesignEvent("GD_Off");
  ASSERT_EQ(out->Events().size(), 2u);
  EXPECT_EQ(out->Events()[0].name, "GD_Start");
  // An event logged without a number has an empty value rather than 0, so the two remain
  // distinguishable.
  EXPECT_FALSE(out->Events()[0].value);
  EXPECT_EQ(out->Events()[1].value, 2.5);
  EXPECT_EQ(sdk.DroppedEvents(), 2);

  sdk.SetCustomDimension(2, "whale");
  // Dimension 4 is not accepted, and setting it neither fails nor disturbs the value stored for
  // dimension 2.
  sdk.SetCustomDimension(4, "ignored");
  EXPECT_EQ(sdk.CustomDimension(2), "whale");
  EXPECT_EQ(sdk.CustomDimension(4), "");
}

// Switching collection off affects properties as well as events: the property keeps its earlier
// value "1", and the output has heard of just one property change. A property that was never set
// reads as nullopt.
TEST_F(AnalyticsSdkTest, CloudCollectionOffKeepsNothing) {
  auto& sdk = world.Get<CloudAnalyticsSdk>();
  sdk.SetOutput(out);
  sdk.LogEvent("GD_On", {{"m_x", 1LL}});
  sdk.SetUserProperty("OV_count_INT", "1");
  sdk.SetAnalyticsCollectionEnabled(false);
  sdk.LogEvent("GD_Off");
  sdk.SetUserProperty("OV_count_INT", "2");
  EXPECT_EQ(out->Count("GD_On"), 1);
  EXPECT_EQ(out->Count("GD_Off"), 0);
  EXPECT_EQ(sdk.UserProperty("OV_count_INT"), "1");
  EXPECT_EQ(sdk.UserProperty("never"), std::nullopt);
  EXPECT_EQ(out->UserProperties().size(), 1u);
}

TEST_F(AnalyticsSdkTest, AppEventsStartWithTheirOptionsAndLogValuesAndPurchases) {
  auto& sdk = world.Get<AppEventsSdk>();
  sdk.SetOutput(out);
  sdk.LogAppEvent("GD_Early", std::nullopt, {});
  // A failed start still calls its completion, so the callback alone does not tell success;
  // IsInitialized does. A later Init may try again, which is why completions reaches 2. No frame
  // is stepped, so both completions run inside Init.
  sdk.SetInitSucceeds(false);
  int completions = 0;
  sdk.Init({"app", "token", true, false}, [&] { ++completions; });
  EXPECT_FALSE(sdk.IsInitialized());
  sdk.SetInitSucceeds(true);
  sdk.Init({"app", "token", true, false}, [&] { ++completions; });
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_FALSE(sdk.IsAdvertiserIDCollectionEnabled()) << "from the options";

  sdk.LogAppEvent("GD_Spin", 3.0f, {{"Stage", 1}});
  sdk.LogPurchase(0.02f, "USD");
  // Only GD_Early, logged before the start, was dropped; the failed Init itself does not count.
  EXPECT_EQ(sdk.DroppedEvents(), 1);
  ASSERT_EQ(out->Events().size(), 2u);
  EXPECT_EQ(out->Events()[0].value, 3.0);
  EXPECT_EQ(out->Events()[0].parameters, (AnalyticsEventParameters{{"Stage", 1}}));
  // A purchase travels as an ordinary event with a fixed name, its amount as the value and its
  // currency as a parameter.
  EXPECT_EQ(out->Events()[1].name, "purchase");
  // The float 0.02f widens to about 0.01999999955, which differs from the double 0.02, so the
  // expected number must take the same path through float.
  EXPECT_EQ(out->Events()[1].value, static_cast<double>(0.02f));
  EXPECT_EQ(out->Events()[1].parameters, (AnalyticsEventParameters{{"currency", std::string("USD")}}));
}

// An event's value is written between its name and its parameters, and the field is absent when no
// value is given. User properties have a line shape of their own without parameters.
TEST(AnalyticsJsonLinesExtras, ValuesAndUserPropertiesHaveTheirOwnLines) {
  EXPECT_EQ(JsonLinesAnalyticsDestination::Line(1, "Design", "GD_Spin", {}, 2.0).dump(),
            R"({"t":1.0,"dest":"Design","event":"GD_Spin","value":2.0,"params":{}})");
  EXPECT_EQ(JsonLinesAnalyticsDestination::UserPropertyLine(1, "Cloud", "OV_count_INT", "3").dump(),
            R"({"t":1.0,"dest":"Cloud","user_property":"OV_count_INT","value":"3"})");

  sdk_test::TempDir dir;
  auto file = std::make_shared<JsonLinesFile>(dir / "analytics.jsonl");
  JsonLinesAnalyticsDestination destination(file, "Cloud");
  destination.LogEventWithValue("GD_Spin", 2, {});
  destination.SetUserProperty("OV_count_INT", "3");
  // The file object is still open here, so each line must have reached the disk by the time its
  // call returned.
  const auto lines = sdk_test::ReadLines(dir / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["value"], 2.0);
  EXPECT_EQ(nlohmann::json::parse(lines[1])["user_property"], "OV_count_INT");
}

}  // namespace
}  // namespace engine::sdk
