#pragma once
// The small pieces of the serum table: a bottle of one liquid, the serum
// container whose layers grow as the syringe empties into it, and the trash
// bin that comes in for a wrong liquid.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/serum_creation/LiquidType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

class SerumBottleBehaviour : public engine::Component, public Common::WiredComponent {
 public:
  SerumBottleBehaviour() : Component(NoUpdates{}) {}

  LiquidType liquidType = LiquidType::Yellow;
  engine::Weak<engine::Transform> fillSpot;

  LiquidType GetLiquidType() const { return liquidType; }
  engine::Vector3 GetFillSpot() const { return fillSpot ? fillSpot->position() : transform().position(); }

  void ReportWiring(Common::WiringReport& report) override { report.Need("fillSpot", static_cast<bool>(fillSpot)); }
};

class SerumBehaviour : public engine::Component, public Common::WiredComponent {
 public:
  SerumBehaviour() : Component(NoUpdates{}) {}

  std::vector<engine::Weak<engine::Transform>> _liquidArray;  // one layer per recipe step, inactive until used
  engine::Weak<engine::Transform> _dropPoint;
  float _scaleYMax = 1.0f;
  int _liquidIndex = 0;

  engine::Vector3 GetDropSpot() const { return _dropPoint ? _dropPoint->position() : transform().position(); }
  void PassToNextLiquid();
  void IncreaseLiquidIndex() { ++_liquidIndex; }
  // The layer grows as the syringe's fill (0..100) falls.
  void Filling(float blendShape);

  void ReportWiring(Common::WiringReport& report) override;

 private:
  engine::Transform* CurrentLayer() const;
};

class TrashBinBehaviour : public engine::Component, public Common::WiredComponent {
 public:
  TrashBinBehaviour() : Component(NoUpdates{}) {}

  engine::Weak<engine::ParticleSystem> _indicator;
  engine::Weak<engine::Transform> _trashBinInPos;
  engine::Weak<engine::Transform> _trashBinOutPos;
  engine::Weak<engine::Transform> _trashPoint;
  float moveTime = 0.5f;

  void GetIn();
  void GetOut();
  engine::Transform* GetTrashPoint() const { return _trashPoint.Get(); }

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
