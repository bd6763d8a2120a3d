#pragma once
// One level set-up of the rack: its tubes, how many must be filled, and
// whether the tutorial hand shows. Every tube is switched off while one pours;
// once enough tubes are filled the level lets go of them and, a moment later,
// has the manager finish.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/lab_color_sort/LabColorSortSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts {

class ColorSortTubeController;

class ColorSortLevelManager : public engine::Component,
                              public ColorSortLevelManagerSettings,
                              public Common::WiredComponent {
 public:
  ColorSortLevelManager() : Component(NoUpdates{}) {}

  std::vector<engine::Weak<ColorSortTubeController>> _tubeControllers;
  int _colorCount = 3;
  bool _isTutorialLevel = false;
  int _filledTubeCounter = 0;

  void Init();
  void SetActiveTubes(bool active);
  void Dispose();

  void ReportWiring(Common::WiringReport& report) override { report.NeedAll("_tubeControllers", _tubeControllers); }

 private:
  void OnFillStart() { SetActiveTubes(false); }
  void OnFillEnded() { SetActiveTubes(true); }
  void OnTubeFill();
};

}  // namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts
