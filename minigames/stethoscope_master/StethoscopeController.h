#pragma once
// The stethoscope: it comes in from the side, then its chest piece follows the
// finger over the chest (world x and y) and is pressed on while a finger is
// down; it turns with where it is. Dispose lets go and sends it away.
#include "minigames/common/DragTool.h"
#include "minigames/stethoscope_master/StethoscopeMasterSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

class StethoscopeController : public Common::DragToolController, public StethoscopeSettings {
 public:
  engine::Weak<engine::GameObject> _ears;
  engine::Vector3 _initialPosition{0.0f, 0.0f, 0.0f};
  bool _initialized = false;

  StethoscopeController();

  void Initialize() override;
  void Dispose() override;
  void Update() override;
  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectRelease(engine::PointerEventData& data) override;
  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnArrived() override;

 private:
  // The chest piece on the chest, and the touch felt when it is.
  void PressOn();
};

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
