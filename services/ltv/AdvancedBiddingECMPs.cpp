/*
 * Keeps one revenue record per ad format in process-wide state. The setters replace a whole
 * record, and the getters return a reference into that state, so a held reference shows later
 * changes. FromDocument turns a fetched document into a new record but stores nothing: its result
 * takes effect only when passed to the setter of the right format.
 */
#include "services/ltv/AdvancedBiddingECMPs.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Text.h"

namespace Zembrio::Orvelle {

namespace {

struct StaticState {
  ECPMonetisationValuesByNetworkData interstitial;
  ECPMonetisationValuesByNetworkData rewarded;
  ECPMonetisationValuesByNetworkData banner;
};
engine::Statics<StaticState> statics;

}  // namespace

const ECPMonetisationValuesByNetworkData& AdvancedBiddingECMPs::InterstitialECPMonetisationValues() {
  return statics->interstitial;
}
const ECPMonetisationValuesByNetworkData& AdvancedBiddingECMPs::RewardedECPMonetisationValues() {
  return statics->rewarded;
}
const ECPMonetisationValuesByNetworkData& AdvancedBiddingECMPs::BannerECPMonetisationValues() {
  return statics->banner;
}

void AdvancedBiddingECMPs::SetInterstitalECPMs(const ECPMonetisationValuesByNetworkData& values) {
  statics->interstitial = values;
}
void AdvancedBiddingECMPs::SetRewardedECPMs(const ECPMonetisationValuesByNetworkData& values) {
  statics->rewarded = values;
}
void AdvancedBiddingECMPs::SetBannerECPMs(const ECPMonetisationValuesByNetworkData& values) {
  statics->banner = values;
}

void AdvancedBiddingECMPs::FetchECPMs(const std::string& /*countryCode*/, const std::string& /*intAdUId*/,
                                      const std::string& /*rvAdUId*/, const std::string& /*bannerAdUId*/) {}

std::optional<ECPMonetisationValuesByNetworkData> AdvancedBiddingECMPs::FromDocument(
    const std::optional<Document>& document, const ECPMonetisationValuesByNetworkData& current) {
  if (!document) {
    engine::Debug::LogError("ECPM Fetching is failed!");
    return std::nullopt;
  }
  // Starting from a copy of the current record lets a document without the field hand back the old
  // value.
  ECPMonetisationValuesByNetworkData values = current;
  const auto it = document->find("UndisclosedNetwork");
  if (it == document->end()) {
    engine::Debug::LogError("ECPM document has no value for the field UndisclosedNetwork");
    return values;
  }
  const std::optional<float> perMille = engine::ParseFloat(it->second);
  // A text of "2.5" per thousand becomes 0.0025 per impression. Text that is no number, or that
  // parses to infinity or NaN, gives 0, which unlike -1 counts as a value.
  values.UndisclosedNetwork = perMille && std::isfinite(*perMille) ? *perMille * 0.001f : 0.0f;
  return values;
}

}  // namespace Zembrio::Orvelle
