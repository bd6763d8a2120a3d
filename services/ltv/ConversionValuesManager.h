#pragma once
// The conversion value reported with every shown ad, and the mapping from
// estimated lifetime value to conversion value by the country's tier. Nothing
// on this platform moves the value from 0: the mapping operations are here for
// a build that wires them to UserProperties::UserLTVChanged.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"

namespace Zembrio::Orvelle {

struct ConversionValueMapping {
  std::vector<float> MappingValues;  // ascending thresholds in cents
  bool operator==(const ConversionValueMapping&) const = default;
};

class ConversionValuesManager {
  struct StaticState {
    engine::Event<> ConversionValueChanged;
    std::uint8_t currentValue = 0;
    ConversionValueMapping mapping;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr const char* CurrentConversionValueKey = "__CURRENT_CONVERSION_VALUE_KEY__";
  static constexpr int ThresholdsPerTier = 63;

  static inline engine::Event<>& ConversionValueChanged = statics->ConversionValueChanged;

  static std::uint8_t CurrentConversionValue();
  // Also saved.
  static void SetCurrentConversionValue(std::uint8_t value);

  static void Initialize() {}
  static void UpdateUserTrackingStatus() {}

  // The largest index whose threshold is not above the value in cents; 0
  // without a mapping or below the first threshold.
  static int FindConversionValueByRange(double ltvInDollars);
  // Moves the value up only, raising ConversionValueChanged.
  static void OnUserLTVChanged(double userLTV);

  // The tier's saved mapping, else its embedded one; then the country's
  // document would be asked for, but this build has no document store.
  static void FetchConversionMapping(const std::string& countryCode);
  // A fetched document: keys "<prefix>_<index>" with threshold values. A mapping
  // that differs from the current one is adopted and saved for the tier of
  // `countryCode` (the country the IP lookup found).
  static void OnValuesReceived(const std::optional<std::map<std::string, double>>& document,
                               const std::string& countryCode);

  // 1..8; 0 for a country of no tier.
  static int CountryToTiers(std::string_view countryCode);
  // The tier's 63 thresholds; empty for a tier outside 1..8.
  static std::vector<float> EmbeddedTierMapping(int tier);
  static std::string OverwrittenTierKey(int tier);
  static const ConversionValueMapping& Mapping();
  static void SetMapping(ConversionValueMapping mapping);

  // Thresholds joined by "|"; none when a part is no number.
  static std::string Serialize(const ConversionValueMapping& mapping);
  static std::optional<ConversionValueMapping> DeSerialize(std::string_view text);

  // Back to the state of a new process, as every new World starts.
  static void ResetStatics() { statics.Reset(); }
};

}  // namespace Zembrio::Orvelle
