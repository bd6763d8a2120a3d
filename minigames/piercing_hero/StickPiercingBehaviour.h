#pragma once
// The stick piercing: a press pushes it out as far as the open rings let it and
// back; once all three rings are open a press takes it out. How far it may go
// is read from the rings' own opened flags, so a ring opened before the stick
// was prepared still counts.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/piercing_hero/PiercingHeroSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"

namespace engine {
class BoxCollider;
}

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

class RingPiercingBehaviour;

class StickPiercingBehaviour : public engine::Component,
                               public engine::IPointerDownHandler,
                               public StickPiercingSettings,
                               public Common::WiredComponent {
 public:
  StickPiercingBehaviour() : Component(NoUpdates{}) {}

  engine::Event<> OnStickRemoved;

  engine::Weak<engine::BoxCollider> _collider;
  std::vector<engine::Weak<RingPiercingBehaviour>> _ringPiercingBehaviours;
  float _maximumYMovement = 0.0f;  // the local x it may be pushed to now
  bool _freeToGo = false;
  bool _isMoving = false;
  bool _firstOpen = false;
  bool _secondOpen = false;
  bool _thirdOpen = false;

  // Hears the gating rings.
  void Initialize();
  void IncreaseMaximumY(float maxY, int index);
  void OnPointerDown(engine::PointerEventData& data) override;
  void ReportWiring(Common::WiringReport& report) override;

 private:
  // The open flags from the rings themselves, then the push limit from them.
  void ReadRings();
  void Remove();
  void Push();
  void Unsubscribe();
};

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
