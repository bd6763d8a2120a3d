#pragma once
// The roll-on of the cleaning stage: it glides in to the pierced spot, then
// follows the finger (its depth going against the sideways drag) and tilts
// with where it is; every drag rubs the red skin paler, and when the red is
// gone it reports and leaves.
#include <memory>

#include "minigames/common/DragTool.h"
#include "minigames/piercing_hero/PiercingHeroSettings.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/render/Material.h"

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

class RollOnController : public Common::DragToolController, public RollOnSettings {
 public:
  engine::Event<> RollOnCompleted;

  engine::Weak<engine::GameObject> _cleaningParticles;
  engine::Weak<engine::GameObject> _trail;
  std::shared_ptr<engine::Material> _redMat;
  float _currentRedArea = 1.0f;

  RollOnController();

  void Start() override;
  void Initialize() override;
  void Dispose() override;
  void OnObjectRelease(engine::PointerEventData& data) override;
  void ReportWiring(Common::WiringReport& report) override;

  bool Following() const { return DragTool::_enabled; }

 protected:
  void OnArrived() override;
  void OnMoved(engine::PointerEventData& data) override;

 private:
  void ShowRed();
  bool _disposed = false;
};

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
