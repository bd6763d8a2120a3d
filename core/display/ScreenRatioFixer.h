#pragma once
// Picks a camera position and field of view for the device's screen class.
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
}

namespace MiniGameSystem::Utilities {

class ScreenRatioFixer : public engine::Component {
 public:
  enum class IphoneAspectRatios { Default = 0, IphoneXXsXrXsMax = 1, AllIpads = 2 };

  struct DeviceScreenConfigures {
    IphoneAspectRatios Devices = IphoneAspectRatios::Default;
    engine::Vector3 CameraPosition{0.0f, 0.0f, 0.0f};
    float FieldOfView = 60.0f;
  };

  // Pixel size, height first, as the table of screen classes keys it.
  struct Resolution {
    int H = 0;
    int W = 0;
    auto operator<=>(const Resolution&) const = default;
  };

  // ---- set with the scene; Run needs a Default record ----
  std::vector<DeviceScreenConfigures> _deviceScreenConfigures;

  ScreenRatioFixer() : Component(NoUpdates{}) {}

  void Awake() override;

  // Applies the set-up of the current screen's class.
  void Run();
  // Applies the set-up of a class, or Default's when the class has no record.
  void ApplyConfigure(IphoneAspectRatios ratio);

  static IphoneAspectRatios ClassOf(Resolution size);

 private:
  std::map<Resolution, IphoneAspectRatios> _deviceToRatioMap;
  std::map<IphoneAspectRatios, DeviceScreenConfigures> _ratioToConfiguresMap;
  engine::Weak<engine::Camera> _camera;
};

}  // namespace MiniGameSystem::Utilities
