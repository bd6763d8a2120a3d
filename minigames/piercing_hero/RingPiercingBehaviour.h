#pragma once
// A ring piercing: the first press opens it (and tells the stick how far it may
// now go), the second takes it out; it counts as removed when its way out ends.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/piercing_hero/PiercingHeroSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"
#include "platform/tween/TweenDescr.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

class RingPiercingBehaviour : public engine::Component,
                              public engine::IPointerDownHandler,
                              public RingPiercingSettings,
                              public Common::WiredComponent {
 public:
  static constexpr std::string_view ProgressParameter = "Progress";
  static constexpr float OpenProgress = 0.38f;

  RingPiercingBehaviour() : Component(NoUpdates{}) {}

  engine::Event<> OnCircleRemoved;
  engine::Event<float, int> IncreaseStickMovementRange;  // maxY, index

  engine::Weak<engine::Animator> _animator;
  engine::Weak<engine::BoxCollider> _collider;
  bool _opened = false;

  void OnPointerDown(engine::PointerEventData& data) override;
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Open();
  void Remove();
  engine::TweenDescr Run(float from, float to);

  engine::TweenDescr _opening;
};

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
