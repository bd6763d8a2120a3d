#pragma once
// One cut area: its trigger notes the saw coming in and going out, and it
// counts its points' cuts; when all are cut it reports OnEndOfThisStage.
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/physics/Collider.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

class SawProgressCollider;

class SawAreaCollider : public engine::Component, public Common::WiredComponent {
  struct StaticState {
    bool isSawInside = false;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // The saw is inside an area (shared by every area).
  static inline bool& isSawInside = statics->isSawInside;

  engine::Weak<engine::BoxCollider> thisCollider;
  std::vector<engine::Weak<SawProgressCollider>> sawProgressColliders;
  int smallCutCount = 0;
  engine::Event<> OnEndOfThisStage;

  SawAreaCollider() : Component(NoUpdates{}) {}

  void StartColliders();
  void StopColliders();
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void OnSmallCut();
  void SetColliders(bool on);
};

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
