#pragma once
// The game's analytics events in a recorder, as the boot leaves analytics
// (initialised, enabled, the cloud platform's answer taken), and readers of their
// parameters whatever type a destination gives them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/World.h"
#include "platform/sdk/analytics/AnalyticsDestination.h"
#include "services/Orvelle.h"

namespace clinic::testing {

// The cloud destination keeps every parameter; the other two are left out so an
// event is recorded once.
inline void RecordGameAnalytics(engine::World& world,
                                std::shared_ptr<engine::sdk::RecordingAnalyticsDestination> recorder) {
  using Zembrio::Orvelle::AnalyticPlatform;
  auto& analytics = Zembrio::Orvelle::Orvelle::AnalyticManager;
  analytics.SetDestination(AnalyticPlatform::Design, nullptr);
  analytics.SetDestination(AnalyticPlatform::Cloud, std::move(recorder));
  analytics.SetDestination(AnalyticPlatform::AppEvents, nullptr);
  analytics.Initialize();
  analytics.EnableAnalytics();
  for (int frame = 0; frame < 10 && !analytics.IsInitialized(); ++frame) world.Step(1.0f / 60.0f);
  EXPECT_TRUE(analytics.IsInitialized()) << "the cloud platform never reported";
}

// A parameter as text ("True", "3", "0.5"); empty when absent.
inline std::string ParamText(const engine::sdk::RecordingAnalyticsDestination::Event& event, std::string_view name) {
  const engine::sdk::AnalyticsParameterValue* value = event.Find(name);
  if (!value) return {};
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>)
          return v;
        else if constexpr (std::is_same_v<V, bool>)
          return v ? "True" : "False";
        else
          return fmt::format("{}", v);
      },
      *value);
}

// A numeric parameter, sent as a number or as its text; NaN when absent.
inline double ParamNumber(const engine::sdk::RecordingAnalyticsDestination::Event& event, std::string_view name) {
  const std::string text = ParamText(event, name);
  return text.empty() ? std::numeric_limits<double>::quiet_NaN() : std::stod(text);
}

}  // namespace clinic::testing
