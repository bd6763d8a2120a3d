#pragma once
// The syringe: it fills itself at the bottle it touches, docks at the serum
// when it holds the recipe's next liquid, and empties itself into the trash
// bin; between those automatic moves the player drags it.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/serum_creation/LiquidType.h"
#include "minigames/serum_creation/SerumCreationSettings.h"
#include "minigames/serum_creation/SyringeController.h"
#include "minigames/serum_creation/SyringeTrigger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

class SyringeBehaviour : public engine::Component, public SyringeSettings, public Common::WiredComponent {
 public:
  SyringeBehaviour() : Component(NoUpdates{}) {}

  engine::Weak<SyringeController> _syringeController;
  engine::Weak<SyringeTrigger> _syringeTrigger;
  engine::Weak<engine::ParticleSystem> _indicator;
  engine::Weak<engine::SkinnedMeshRenderer> _liquidMeshRenderer;
  engine::Weak<engine::GameObject> _syringeMovingPart;  // the plunger
  engine::Weak<engine::Transform> _defaultPoint;
  std::vector<LiquidType> _liquidOrder;
  int _liquidOrderIndex = 0;
  bool _canBeTransfered = false;

  engine::Event<> WrongLiquidType;
  engine::Event<bool> AttachedToSerum;  // isLast
  engine::Event<> LiquidDumped;

  void Initialize();
  void Dispose();
  void PrepareToFill(engine::Vector3 fillSpot, LiquidType type);
  void TransferLiquid(engine::Vector3 dropSpot);
  void DumpLiquid(engine::Transform& attachPoint);
  void ReturnToNormal();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void FillSyringe();
  void GiveBack();
  void TakeAway();
  engine::GameObject& Body();
  void SetTriggerLayer(int layer);
  void TweenFill(float from, float to);
};

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
