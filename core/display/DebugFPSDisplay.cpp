/*
 * Smooths the frame time in Update, then turns it into a rate and rebuilds the label texts in
 * LateUpdate. A coroutine begun in Start reads that same rate once, after a delay, to decide on
 * the quality level.
 */
#include "core/display/DebugFPSDisplay.h"

#include <fmt/format.h>

#include "core/display/ResolutionOptimizer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/ScreenState.h"

namespace MiniGameSystem::Utilities {

void FPSDisplay::Start() {
  _testName = engine::Application::version() + "  " + _buildNote;
  StartCoroutine(LowerQualityOnSlowDevices());
}

engine::Routine FPSDisplay::LowerQualityOnSlowDevices() {
  // The smoothed time starts at zero, so early rates read far too high; the wait lets the value
  // settle before it is judged.
  co_await engine::WaitSeconds{QualityCheckSeconds};
  if (_fps < LowestAcceptedFps) engine::QualitySettings::SetQualityLevel(0);
}

// Moves a tenth of the way to the newest frame time, so one long frame hardly shows. Unscaled time
// keeps slow motion out of the measurement.
void FPSDisplay::Update() { _deltaTime += (engine::Time::unscaledDeltaTime() - _deltaTime) * 0.1f; }

void FPSDisplay::LateUpdate() {
  const DebugGuiStyle style = DebugDisplayStyle();
  const engine::Rect rect = DebugDisplayRect(style);
  // Guards the division while no time has been measured.
  _fps = _deltaTime > 0.0f ? 1.0f / _deltaTime : 0.0f;
  // The labels share one rectangle; each text has one more leading line break than the one before,
  // which puts it a line lower.
  _labels = {
      {rect, style, fmt::format("\n \n \n \n{:.1f} ms ({:.0f} fps)", _deltaTime * 1000.0f, _fps)},
      {rect, style, "\n \n \n \n \nRESOLUTION : " + engine::Screen::currentResolution().ToString()},
      {rect, style, "\n \n \n \n \n \n Avg Ratio : " + engine::FormatFloat(ResolutionOptimizer::AverageRatio())},
      {rect, style, "\n \n \n \n \n \n \n BUILD : " + _testName},
  };
}

}  // namespace MiniGameSystem::Utilities
