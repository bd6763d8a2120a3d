// The --ad-settings file: ad units and the local ads' simulation.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzWorld.h"
#include "services/ads/LocalAds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto settings = Zembrio::Orvelle::LocalAdsSettings::FromText(clinic::fuzz::AsText(data, size), "fuzz");
  // Whatever was read is in range for the stand-in that runs it.
  if (!(settings.simulation.fillRate >= 0 && settings.simulation.fillRate <= 1)) __builtin_trap();
  if (!(settings.simulation.loadSeconds >= 0 && settings.simulation.showSeconds >= 0)) __builtin_trap();
  return 0;
}
