/*
 * Averages the frame rate over an interval and writes it, or a slowly following median, to a
 * label. This class is in the global namespace, apart from the Utilities class of the same name.
 */
#include "core/display/FPSDisplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void FPSDisplay::Start() {
  uguiText = GetComponent<engine::Text>();
  timeleft = updateInterval;
}

void FPSDisplay::Update() {
  const float dt = engine::Time::deltaTime();
  // A paused or zero-length frame has no rate.
  if (dt <= 0.0f) return;
  timeleft -= dt;
  // Dividing the time scale by the scaled frame time cancels the scale: 0.25 / 0.005 is 50 real
  // frames a second.
  accum += engine::Time::timeScale() / dt;
  frames += 1;
  if (timeleft > 0.0f) return;

  currentFPS = accum / static_cast<float>(frames);
  average += (std::fabs(currentFPS) - average) * 0.1f;
  const float toCurrent = currentFPS - median;
  const float sign = toCurrent > 0.0f ? 1.0f : (toCurrent < 0.0f ? -1.0f : 0.0f);
  // The step is capped by the remaining distance, so the median cannot overshoot. From zero, a
  // first interval at 60 gives an average of 6 and a step of 0.3.
  median += sign * std::min(average * medianLearnrate, std::fabs(toCurrent));
  const float shown = showMedian ? median : currentFPS;
  if (engine::Text* label = uguiText.Get()) label->text = fmt::format("{:.2f} FPS ({:.1f} ms)", shown, 1000.0f / shown);
  timeleft = updateInterval;
  accum = 0.0f;
  frames = 0;
}
