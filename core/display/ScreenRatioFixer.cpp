/*
 * Maps the screen's pixel size to a screen class, and the class to a camera position and field of
 * view. Awake copies the device table, Run then gathers the camera and the scene's records, and
 * ApplyConfigure uses both, so the calls must come in that order.
 */
#include "core/display/ScreenRatioFixer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenState.h"

namespace MiniGameSystem::Utilities {

namespace {
using Ratio = ScreenRatioFixer::IphoneAspectRatios;

const std::map<ScreenRatioFixer::Resolution, Ratio>& DeviceTable() {
  static const std::map<ScreenRatioFixer::Resolution, Ratio> table{
      {{1920, 1080}, Ratio::Default},         {{2436, 1125}, Ratio::IphoneXXsXrXsMax},
      {{1792, 828}, Ratio::IphoneXXsXrXsMax}, {{2688, 1242}, Ratio::IphoneXXsXrXsMax},
      {{2048, 1536}, Ratio::AllIpads},        {{2732, 2048}, Ratio::AllIpads},
      {{2234, 1668}, Ratio::AllIpads},
  };
  return table;
}
}  // namespace

void ScreenRatioFixer::Awake() { _deviceToRatioMap = DeviceTable(); }

// Reads the shared table directly, so it works without an instance; an unlisted size counts as
// Default.
ScreenRatioFixer::IphoneAspectRatios ScreenRatioFixer::ClassOf(Resolution size) {
  const auto& table = DeviceTable();
  auto it = table.find(size);
  return it == table.end() ? Ratio::Default : it->second;
}

void ScreenRatioFixer::Run() {
  _camera = GetComponent<engine::Camera>();
  _ratioToConfiguresMap.clear();
  for (const DeviceScreenConfigures& record : _deviceScreenConfigures)
    _ratioToConfiguresMap.emplace(record.Devices, record);
  // Height comes first, and the match is exact: 2436 high by 1125 wide is found, but the same
  // screen turned on its side falls to Default.
  auto it = _deviceToRatioMap.find(Resolution{engine::Screen::height(), engine::Screen::width()});
  ApplyConfigure(it == _deviceToRatioMap.end() ? Ratio::Default : it->second);
}

void ScreenRatioFixer::ApplyConfigure(IphoneAspectRatios ratio) {
  auto it = _ratioToConfiguresMap.find(ratio);
  // A class without a record of its own borrows Default's; only when that is absent too does the
  // camera stay as it is.
  if (it == _ratioToConfiguresMap.end()) it = _ratioToConfiguresMap.find(Ratio::Default);
  if (it == _ratioToConfiguresMap.end()) {
    engine::Debug::LogError("ScreenRatioFixer: no Default camera set-up is configured; the camera stays");
    return;
  }
  // The camera is held weakly, so it is checked at the time of use.
  engine::Camera* camera = _camera.Get();
  if (!camera) {
    engine::Debug::LogError("ScreenRatioFixer: no camera on its object");
    return;
  }
  camera->transform().SetPosition(it->second.CameraPosition);
  camera->fieldOfView = it->second.FieldOfView;
}

}  // namespace MiniGameSystem::Utilities
