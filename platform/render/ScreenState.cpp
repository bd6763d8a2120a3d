/*
 * Holds one world's screen values and forwards the static calls to them. Each static goes through
 * State(), which looks up the ScreenState of the current world at the time of the call, so
 * switching worlds switches the values read and written. Only SetResolution checks its input; the
 * other setters store what they are given.
 */
#include "platform/render/ScreenState.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

std::string Resolution::ToString() const { return fmt::format("{} x {} @ {}Hz", width, height, refreshRate); }

ScreenState::ScreenState(World&) {}

void ScreenState::SetResolution(int width, int height, bool full) {
  // Returns before any field changes, so a refused call such as (0, 1920) also leaves fullScreen
  // and the change count alone.
  if (width < 1 || height < 1) {
    Debug::LogErrorFormat("Screen.SetResolution({}, {}) refused: both sides must be at least one pixel", width, height);
    return;
  }
  _width = width;
  _height = height;
  fullScreen = full;
  // Counts accepted calls, even one that repeats the current size.
  ++resolutionChanges;
}

ScreenState& Screen::State() { return World::Current().Get<ScreenState>(); }
int Screen::width() { return State().width(); }
int Screen::height() { return State().height(); }
float Screen::dpi() { return State().dpi; }
Resolution Screen::currentResolution() { return State().currentResolution(); }
void Screen::SetResolution(int width, int height, bool fullScreen) { State().SetResolution(width, height, fullScreen); }
int Screen::targetFrameRate() { return State().targetFrameRate; }
void Screen::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
bool Screen::multiTouchEnabled() { return State().multiTouchEnabled; }
void Screen::SetMultiTouchEnabled(bool enabled) { State().multiTouchEnabled = enabled; }
ScreenOrientation Screen::orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation o) { State().orientation = o; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

}  // namespace engine
