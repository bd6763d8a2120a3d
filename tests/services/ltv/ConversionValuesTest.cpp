/*
 * Checks how a country becomes a tier, a tier a row of thresholds, and a user's lifetime value an
 * index into that row, and how eCPM documents become values per impression. A mapping has to be
 * fetched for a country before a lifetime value can yield anything but 0. The manager keeps its
 * state in statics and in the preferences, and the tests reset the first to see what the second
 * brings back.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/ltv/AdvancedBiddingECMPs.h"
#include "services/ltv/ConversionValuesManager.h"
#include "services/userproperties/UserProperties.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/services/userproperties/PushedProperties.h"

namespace Zembrio::Orvelle {
namespace {

using Manager = ConversionValuesManager;

class ConversionValuesTest : public services_test::ServicesTest {};

TEST_F(ConversionValuesTest, CountriesFallIntoTheirTiersAndEachTierScalesTheBaseRow) {
  // "jp" shows that the case of the code does not matter, and "XX" that an unknown country gets 0,
  // which is no tier.
  const std::pair<const char*, int> countries[] = {{"US", 1}, {"jp", 2}, {"CA", 3}, {"DE", 4}, {"TR", 5},
                                                   {"BR", 6}, {"IN", 7}, {"CG", 8}, {"SZ", 8}, {"XX", 0}};
  for (const auto& [code, tier] : countries) EXPECT_EQ(Manager::CountryToTiers(code), tier) << code;

  const auto tier1 = Manager::EmbeddedTierMapping(1);
  const auto tier4 = Manager::EmbeddedTierMapping(4);
  ASSERT_EQ(tier4.size(), static_cast<std::size_t>(Manager::ThresholdsPerTier));
  EXPECT_FLOAT_EQ(tier1.back(), 111.0f);
  EXPECT_FLOAT_EQ(Manager::EmbeddedTierMapping(8).back(), 6.0f);
  // The steps of a row are uneven: from entry 11 to 41 the tier 4 row climbs 18.0 in 30 steps of
  // 0.6, and entry 42 is already a full 1.0 higher.
  EXPECT_FLOAT_EQ(tier4[11], 11.0f);
  EXPECT_FLOAT_EQ(tier4[12], 11.6f);
  EXPECT_FLOAT_EQ(tier4[41], 29.0f);
  EXPECT_FLOAT_EQ(tier4[42], 30.0f);
  EXPECT_TRUE(Manager::EmbeddedTierMapping(9).empty());
}

TEST_F(ConversionValuesTest, TheValueFollowsTheLifetimeValueUpwardsOnly) {
  EXPECT_EQ(Manager::FindConversionValueByRange(5.0), 0);  // no mapping yet
  Manager::FetchConversionMapping("DE");
  int changes = 0;
  Manager::ConversionValueChanged.Add([&] { ++changes; });

  // The row is in hundredths of the lifetime value: 0.115 is 11.5, still below entry 12 at 11.6,
  // so 11 holds, while 0.117 is 11.7 and reaches 12. A value beyond the row stops at 62.
  EXPECT_EQ(Manager::FindConversionValueByRange(0.115), 11);
  EXPECT_EQ(Manager::FindConversionValueByRange(0.117), 12);
  EXPECT_EQ(Manager::FindConversionValueByRange(100.0), 62);
  Manager::OnUserLTVChanged(0.14);
  // A lower lifetime value changes nothing: the value stays 16, and the event is not raised again.
  Manager::OnUserLTVChanged(0.1);
  EXPECT_EQ(Manager::CurrentConversionValue(), 16);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Prefs().GetInt(Manager::CurrentConversionValueKey), 16);
  EXPECT_EQ(UserProperties::OV_ConversionValue(), "16");
}

TEST_F(ConversionValuesTest, AReceivedMappingIsAdoptedSavedForTheTierAndPreferredAtTheNextFetch) {
  Manager::FetchConversionMapping("US");
  Manager::OnValuesReceived(std::map<std::string, double>{{"cv_1", 2.5}, {"cv_0", 1}, {"cv_2", 4}}, "US");
  EXPECT_EQ(Manager::Mapping().MappingValues, (std::vector<float>{1, 2.5f, 4}));
  EXPECT_EQ(Prefs().GetString(Manager::OverwrittenTierKey(1)), "1|2.5|4");

  // This drops the mapping in memory but not the preferences, so the row found after the next
  // fetch must come from the text saved for tier 1.
  Manager::ResetStatics();
  Manager::FetchConversionMapping("US");
  EXPECT_EQ(Manager::Mapping().MappingValues, (std::vector<float>{1, 2.5f, 4}));

  Manager::OnValuesReceived(std::nullopt, "US");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ConversionMapping Fetching is failed!"));
  // One part that is no number refuses the whole text, so a damaged row is not adopted in part.
  EXPECT_FALSE(Manager::DeSerialize("1|x|3"));
}

TEST_F(ConversionValuesTest, EcpmDocumentsArePerMilleAndStayMinusOneUnfetched) {
  EXPECT_EQ(AdvancedBiddingECMPs::RewardedECPMonetisationValues().UndisclosedNetwork, -1.0f);
  const ECPMonetisationValuesByNetworkData none;
  using Document = AdvancedBiddingECMPs::Document;

  // Documents give the price of a thousand impressions, so 2.5 becomes 0.0025 for one. Text that
  // is no number gives 0, while an absent field keeps the -1 of the values passed in and is
  // logged.
  EXPECT_FLOAT_EQ(AdvancedBiddingECMPs::FromDocument(Document{{"UndisclosedNetwork", "2.5"}}, none)->UndisclosedNetwork,
                  0.0025f);
  EXPECT_EQ(AdvancedBiddingECMPs::FromDocument(Document{{"UndisclosedNetwork", "n/a"}}, none)->UndisclosedNetwork, 0);
  EXPECT_EQ(AdvancedBiddingECMPs::FromDocument(Document{}, none)->UndisclosedNetwork, -1.0f);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no value for the field UndisclosedNetwork"));
  EXPECT_FALSE(AdvancedBiddingECMPs::FromDocument(std::nullopt, none));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ECPM Fetching is failed!"));
}

}  // namespace
}  // namespace Zembrio::Orvelle
