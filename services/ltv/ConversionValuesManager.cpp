/*
 * Turns an estimated lifetime value into a small integer that only rises as the total grows. The
 * country picks a tier, the tier picks a row of thresholds (a saved one before the embedded one),
 * and the index of the highest threshold reached is the conversion value. A mapping must be in
 * place before OnUserLTVChanged can move the value, since an empty one yields index 0. Mapping and
 * value live in shared static state and are also written to the preferences.
 */
#include "services/ltv/ConversionValuesManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "platform/prefs/Preferences.h"
#include "services/userproperties/UserProperties.h"

namespace Zembrio::Orvelle {

namespace {

// Entry tier - 1 scales the base row for that tier; tier 4 has factor 1.0 and uses the row as it
// is.
constexpr std::array<float, 8> TierFactors{1.85f, 2.2f, 1.4f, 1.0f, 0.6f, 0.4f, 0.25f, 0.1f};

// The position of a list, plus one, is the tier, so the order must match TierFactors. Codes are
// upper case with one space between them. Lists that run over several literals keep a space at
// each join; without it two codes would fuse and neither would be found.
constexpr std::array<std::string_view, 8> TierCountries{
    "US",
    "HK JP TW",
    "KR CN AU CA",
    "GB SG MO DE CH NO NZ AT",
    "DK FR SE MY TH PR IE TR EE LU HN NL ZA",
    "AE BE IL QA FI PY SA RU BR IT KW IS PH PL ID CL LT LV NP",
    "VN MX ES CZ RO PT GR EC BG SK CR BY OM BH AZ UZ SI MD UA CO DO HU PK JO MA PA PE HR PS JM IN EG AR KZ KH AL GE "
    "RS LB UY AM VE GT SV MM BA TT KG BO",
    "GG AS ET VI GU MQ MV IM GL JE VG GF LR CI DM AI BJ FJ MU AW SX CY MT TZ BM KY BW MP IR GD GN BS NG KE GP NA FO "
    "SO GI HT ZM AG SC LA ME AF GY BN ZW MR NC MZ MG GA TC SL NI SR AO BZ GH BB LK YE ML LI CD MC GM MW IQ MN MK BD "
    "DZ LY TN SN LC PF CM TG VC RW KN PM CV MF PW AD TJ UG YT BT BF CG GQ ER NE WS LS BQ SM CK DJ SD CF FK GW MH PG "
    "SZ",
};

// In tenths, so the 0.6 steps add up exactly.
std::vector<int> BaseRowTenths() {
  // The four runs give 12, 30, 11 and 10 entries, together the 63 of ThresholdsPerTier, from 0 to
  // 60.0 cents before the tier's factor.
  std::vector<int> row;
  for (int v = 0; v <= 110; v += 10) row.push_back(v);
  for (int v = 116; v <= 290; v += 6) row.push_back(v);
  for (int v = 300; v <= 400; v += 10) row.push_back(v);
  for (int v = 420; v <= 600; v += 20) row.push_back(v);
  return row;
}

}  // namespace

std::uint8_t ConversionValuesManager::CurrentConversionValue() { return statics->currentValue; }

// Lower values are accepted here too; the rule that the value only rises is kept by
// OnUserLTVChanged.
void ConversionValuesManager::SetCurrentConversionValue(std::uint8_t value) {
  statics->currentValue = value;
  engine::Preferences::SetInt(CurrentConversionValueKey, value);
}

const ConversionValueMapping& ConversionValuesManager::Mapping() { return statics->mapping; }
void ConversionValuesManager::SetMapping(ConversionValueMapping value) { statics->mapping = std::move(value); }

// The last match wins, which is the highest one only while the thresholds ascend. With the tier 4
// row, 0.12 dollars is 12 cents: index 12 (11.6) matches, index 13 (12.2) does not, so the result
// is 12.
int ConversionValuesManager::FindConversionValueByRange(double ltvInDollars) {
  const auto& thresholds = statics->mapping.MappingValues;
  const float cents = static_cast<float>(ltvInDollars * 100.0);
  int found = 0;
  for (std::size_t i = 0; i < thresholds.size(); ++i)
    if (thresholds[i] <= cents) found = static_cast<int>(i);
  return found;
}

void ConversionValuesManager::OnUserLTVChanged(double userLTV) {
  // The cap keeps the cast to eight bits from wrapping: index 256 would otherwise become 0.
  const int found = std::min(FindConversionValueByRange(userLTV), 255);
  // An equal value stops here as well, so the event marks a real rise. The new value is stored
  // before the event is raised, so handlers already read it.
  if (found <= statics->currentValue) return;
  SetCurrentConversionValue(static_cast<std::uint8_t>(found));
  ConversionValueChanged.Raise();
  UserProperties::SetOV_ConversionValue(found);
}

int ConversionValuesManager::CountryToTiers(std::string_view countryCode) {
  // Input such as " us " is accepted and gives tier 1.
  const std::string code = engine::ToUpperAscii(engine::Trim(countryCode));
  if (code.size() != 2) return 0;
  for (std::size_t tier = 0; tier < TierCountries.size(); ++tier)
    for (const std::string& country : engine::Split(TierCountries[tier], ' '))
      if (country == code) return static_cast<int>(tier) + 1;
  return 0;
}

std::vector<float> ConversionValuesManager::EmbeddedTierMapping(int tier) {
  if (tier < 1 || tier > static_cast<int>(TierFactors.size())) return {};
  // In tier 1 the base threshold of 11.6 cents becomes 11.6 * 1.85 = 21.46 cents.
  const float factor = TierFactors[static_cast<std::size_t>(tier - 1)];
  std::vector<float> row;
  for (int tenths : BaseRowTenths()) row.push_back(static_cast<float>(tenths) / 10.0f * factor);
  return row;
}

// There is one saved mapping per tier, so countries of the same tier share it.
std::string ConversionValuesManager::OverwrittenTierKey(int tier) {
  return fmt::format("__OVERWRITTEN_TIER{}_CONVERSIONS__", tier);
}

void ConversionValuesManager::FetchConversionMapping(const std::string& countryCode) {
  const int tier = CountryToTiers(countryCode);
  // The mapping already in memory stays in place for a country without a tier.
  if (tier == 0) {
    engine::Debug::LogWarning("ConversionValuesManager: the country has no tier; no conversion mapping");
    return;
  }
  const std::string saved = engine::Preferences::GetString(OverwrittenTierKey(tier), "");
  if (!saved.empty()) {
    if (auto parsed = DeSerialize(saved)) {
      statics->mapping = std::move(*parsed);
      return;
    }
    engine::Debug::LogWarning("ConversionValuesManager: the saved mapping is unreadable; the embedded one is used");
  }
  statics->mapping.MappingValues = EmbeddedTierMapping(tier);
}

void ConversionValuesManager::OnValuesReceived(const std::optional<std::map<std::string, double>>& document,
                                               const std::string& countryCode) {
  if (!document) {
    engine::Debug::LogError("ConversionMapping Fetching is failed!");
    return;
  }
  // The map sorts by number, so index 2 comes before index 10, whereas the document's text order
  // would put "x_10" before "x_2". If two keys end in the same index, the later one in the
  // document replaces the earlier.
  std::map<int, float> byIndex;
  for (const auto& [key, value] : *document) {
    const auto separator = key.rfind('_');
    const std::optional<int> index =
        separator == std::string::npos ? std::nullopt : engine::ParseInt(std::string_view(key).substr(separator + 1));
    if (!index || *index < 0 || !std::isfinite(value)) {
      engine::Debug::LogWarning(fmt::format("ConversionValuesManager: the mapping entry \"{}\" is skipped", key));
      continue;
    }
    byIndex[*index] = static_cast<float>(value);
  }
  ConversionValueMapping received;
  for (const auto& [index, value] : byIndex) received.MappingValues.push_back(value);
  const int tier = CountryToTiers(countryCode);
  // The saved text is keyed by tier, so without a tier nothing is adopted; an unchanged mapping
  // saves a needless write.
  if (tier == 0 || received == statics->mapping) return;
  statics->mapping = received;
  engine::Preferences::SetString(OverwrittenTierKey(tier), Serialize(statics->mapping));
}

std::string ConversionValuesManager::Serialize(const ConversionValueMapping& value) {
  std::string text;
  for (std::size_t i = 0; i < value.MappingValues.size(); ++i) {
    if (i > 0) text += '|';
    text += engine::FormatFloat(value.MappingValues[i]);
  }
  return text;
}

std::optional<ConversionValueMapping> ConversionValuesManager::DeSerialize(std::string_view text) {
  ConversionValueMapping parsed;
  for (const std::string& part : engine::Split(text, '|')) {
    const std::optional<float> value = engine::ParseFloat(part);
    // One bad part rejects the whole text. Dropping just that part would shift the later
    // thresholds down, and their index is the conversion value.
    if (!value) return std::nullopt;
    parsed.MappingValues.push_back(*value);
  }
  return parsed;
}

}  // namespace Zembrio::Orvelle
