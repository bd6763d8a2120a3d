#pragma once
// The revenue per impression credited, per ad format, to an ad whose network
// does not disclose its revenue. -1 (no value) until a fetched document sets
// one; the lifetime-value counters ignore the -1.
#include <map>
#include <optional>
#include <string>

namespace Zembrio::Orvelle {

struct ECPMonetisationValuesByNetworkData {
  float UndisclosedNetwork = -1;  // dollars per impression
};

class AdvancedBiddingECMPs {
 public:
  // A fetched document: field name to its value as the server keeps it (per mille).
  using Document = std::map<std::string, std::string, std::less<>>;

  static const ECPMonetisationValuesByNetworkData& InterstitialECPMonetisationValues();
  static const ECPMonetisationValuesByNetworkData& RewardedECPMonetisationValues();
  static const ECPMonetisationValuesByNetworkData& BannerECPMonetisationValues();

  static void SetInterstitalECPMs(const ECPMonetisationValuesByNetworkData& values);
  static void SetRewardedECPMs(const ECPMonetisationValuesByNetworkData& values);
  static void SetBannerECPMs(const ECPMonetisationValuesByNetworkData& values);

  // Asks for the documents "InterstitialECPMs", "RewardedECPMs" and
  // "BannerECPMs" of the country and units. This build has no document store,
  // so nothing answers and the values stay as they are.
  static void FetchECPMs(const std::string& countryCode, const std::string& intAdUId, const std::string& rvAdUId,
                         const std::string& bannerAdUId);
  // One answer: each field from the document value of its name, per mille to
  // per impression (0 when it is no number); a missing field keeps its value and
  // is logged; no document is logged as a failed fetch.
  static std::optional<ECPMonetisationValuesByNetworkData> FromDocument(
      const std::optional<Document>& document, const ECPMonetisationValuesByNetworkData& current);
};

}  // namespace Zembrio::Orvelle
