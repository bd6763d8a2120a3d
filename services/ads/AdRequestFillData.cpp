/*
 * Copies the reported ad information into plain fields once, at construction, and works out
 * precision, value and revenue from those fields at each call. The value and the exactness test
 * both depend on the precision class, so a new precision text has to be handled there first. The
 * text dump writes the stored fields, then the derived ones.
 */
#include "services/ads/AdRequestFillData.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/Text.h"

namespace Zembrio::Orvelle {

AdRequestFillData::AdRequestFillData(const engine::sdk::AdInfo& info)
    : currency("USD"),
      format(engine::sdk::AdFormatLabel(info.format)),
      responseTime(static_cast<float>(info.waterfall.latencyMillis)),
      networkPlacement(info.networkPlacement),
      waterfallName(info.waterfall.name),
      waterfallTestName(info.waterfall.testName),
      AdInfo(info),
      rawRevenue(info.revenue),
      networkName(engine::ToLowerAscii(info.networkName)),
      valueType(info.revenuePrecision) {
  for (const auto& response : info.waterfall.networkResponses) {
    // Compared with the name as reported, since the networkName member is already lower case. The
    // first match wins; without one the time stays -1.
    if (response.mediatedNetworkName == info.networkName) {
      networkResponseTime = static_cast<float>(response.latencyMillis);
      break;
    }
  }
}

int AdRequestFillData::precision() const {
  if (valueType == "publisher_defined") return 0;
  if (valueType == "exact") return 1;
  if (valueType == "estimated") return 2;
  return 3;
}

double AdRequestFillData::estValue() const {
  const int p = precision();
  // With a raw revenue of 0.02, "exact" or an unknown text gives 0.02, while "estimated" gives
  // _parsedEstValue, which the constructor leaves at -1.
  return p == 1 || p == 3 ? rawRevenue : _parsedEstValue;
}

int AdRequestFillData::undisclosed() const {
  // The lower-case search works for any spelling the SDK reports because the constructor has
  // lowered the name.
  return networkName.find("facebook") != std::string::npos && rawRevenue == -1 ? 1 : 0;
}

int AdRequestFillData::revenue() const {
  const double scaled = std::round(rawRevenue * 100000.0);
  // Tested before the cast, as converting an out-of-range double to int is undefined. 0.01234
  // gives 1234; an amount beyond about 21474.83 dollars gives 0.
  if (!std::isfinite(scaled) || std::abs(scaled) > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(scaled);
}

std::string AdRequestFillData::GetFieldValues() const {
  std::string text = "\n+AdRequestFillData :\n";
  const auto line = [&](std::string_view name, const auto& value) { text += fmt::format("|-{} : {} \n", name, value); };
  line("currency", currency);
  line("format", format);
  line("readyToUse", readyToUse ? "True" : "False");
  line("responseTime", engine::FormatFloat(responseTime));
  line("networkResponseTime", engine::FormatFloat(networkResponseTime));
  line("networkPlacement", networkPlacement);
  line("waterfallName", waterfallName);
  line("waterfallTestName", waterfallTestName);
  // The nested record is shown by its unit id alone.
  line("AdInfo", AdInfo.adUnitId);
  line("rawRevenue", engine::FormatFloat(rawRevenue));
  line("_parsedEstValue", engine::FormatFloat(_parsedEstValue));
  line("networkName", networkName);
  line("valueType", valueType);
  line("formatIssue", formatIssue);
  line("precision", precision());
  line("isExact", isExact() ? "True" : "False");
  line("estValue", engine::FormatFloat(estValue()));
  line("undisclosed", undisclosed());
  line("isUndisclosed", isUndisclosed() ? "True" : "False");
  line("revenue", revenue());
  return text;
}

}  // namespace Zembrio::Orvelle
