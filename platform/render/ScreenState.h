#pragma once
// The device screen of one world: rendering resolution, DPI, frame-rate target and
// orientation. Game code reads it through the Screen statics; tests set it directly.
#include <string>

namespace engine {

class World;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
  // "1080 x 1920 @ 60Hz"
  std::string ToString() const;
  bool operator==(const Resolution&) const = default;
};

// World service: world.Get<ScreenState>().
class ScreenState {
 public:
  explicit ScreenState(World& world);

  int width() const { return _width; }
  int height() const { return _height; }
  // A size below one pixel is refused with an error log; the resolution stays.
  void SetResolution(int width, int height, bool fullScreen = true);
  Resolution currentResolution() const { return {_width, _height, refreshRate}; }

  float dpi = 420.0f;
  int targetFrameRate = -1;  // -1: the platform default
  int refreshRate = 60;
  bool multiTouchEnabled = true;
  bool fullScreen = true;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  int sleepTimeout = -2;      // -1 never sleep, -2 system setting
  int resolutionChanges = 0;  // SetResolution calls that took effect

 private:
  int _width = 1080;
  int _height = 1920;
};

// Static reads and writes of the current world's screen.
class Screen {
 public:
  static ScreenState& State();
  static int width();
  static int height();
  static float dpi();
  static Resolution currentResolution();
  static void SetResolution(int width, int height, bool fullScreen = true);
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static void SetSleepTimeout(int timeout);
};

}  // namespace engine
