#pragma once
// The record of one filled ad, built from the ad information the mediation SDK
// reports with a load or a paid impression: what the ad manager's start,
// attribution and revenue reports read (network, waterfall, revenue and how
// exact it is).
#include <string>

#include "platform/sdk/ads/AdInfo.h"

namespace Zembrio::Orvelle {

struct AdRequestFillData {
  AdRequestFillData() = default;
  explicit AdRequestFillData(const engine::sdk::AdInfo& info);

  std::string currency = "na";
  std::string format;
  bool readyToUse = false;
  float responseTime = -1;         // milliseconds of the waterfall
  float networkResponseTime = -1;  // milliseconds of the ad's own network; -1 when absent
  std::string networkPlacement = "na";
  std::string waterfallName;
  std::string waterfallTestName;
  engine::sdk::AdInfo AdInfo;
  double rawRevenue = -1;
  float _parsedEstValue = -1;
  std::string networkName = "na";  // lower case
  std::string valueType = "na";    // the revenue precision text
  int formatIssue = 0;

  // 0 publisher_defined, 1 exact, 2 estimated, 3 anything else.
  int precision() const;
  bool isExact() const { return precision() == 1; }
  // The raw revenue when it can be trusted as a value (exact or unknown precision), else -1.
  double estValue() const;
  // 1 for a network that keeps its revenue to itself and reported none.
  int undisclosed() const;
  bool isUndisclosed() const { return undisclosed() == 1; }
  // Revenue in 1/100000 dollars, rounded; 0 for a value that is not a number.
  int revenue() const;

  // "\n+AdRequestFillData :\n" and one "|-name : value \n" line per field and derived value.
  std::string GetFieldValues() const;
  void LogAll() const {}
};

}  // namespace Zembrio::Orvelle
