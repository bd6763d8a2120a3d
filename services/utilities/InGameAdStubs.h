#pragma once
// Hooks of an in-game advertising SDK this game does not use: the boot
// sequence calls the initialiser, and nothing registers for camera changes.
// OrvelleUtilityManager is an empty component kept for the scenes that carry it.
#include <functional>

#include "platform/engine/Component.h"

namespace engine {
class Camera;
}

namespace Zembrio::Orvelle {

class InGameAdInitializer {
 public:
  static void Initialize() {}
};

class InGameAdCameraUpdater {
 public:
  static void RegisterToCameraChangeEvent(const std::function<void(engine::Camera&)>& /*onCameraChanged*/) {}
};

class OrvelleUtilityManager final : public engine::Component {};

}  // namespace Zembrio::Orvelle
