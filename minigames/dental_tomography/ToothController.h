#pragma once
// One marked tooth: a tap on its tap area reports it once.
#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"
#include "platform/physics/Collider.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

enum class ToothNumber : std::int32_t { Tooth001 = 0, Tooth003 = 1, Tooth005 = 2, Tooth007 = 3, Tooth012 = 4 };

// The teeth animator's state of a tooth.
std::string_view ToothAnimState(ToothNumber number);

class ToothController : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  ToothController() : Component(NoUpdates{}) {}

  engine::Event<ToothNumber> OnTapped;

  // Not tappable during the first stage.
  void Init();
  void Activate();
  void Deactivate() {}
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& /*data*/) override {}

  // Set with the scene.
  engine::Weak<engine::BoxCollider> _collider;
  ToothNumber _toothNumber = ToothNumber::Tooth001;
};

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
