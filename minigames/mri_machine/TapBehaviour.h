#pragma once
// A body part to position: once its stage has started, a tap (once) hides its
// tap zone, stops its indicator's pulse and names the part.
#include <cstdint>
#include <string_view>

#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"
#include "platform/physics/Collider.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

enum class BodyPart : std::int32_t { LeftArm = 0, LeftLeg = 1, RightArm = 2, RightLeg = 3, Head = 4 };

// The patient's state that positions the part (names as the patient's clips have them).
std::string_view PatientStateOf(BodyPart part);

class TapBehaviour : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public Common::WiredComponent {
 public:
  TapBehaviour() : Component(NoUpdates{}) {}

  engine::Event<BodyPart> OnTapped;

  // Set with the scene.
  engine::Weak<engine::Animator> _indicatorAnimator;
  engine::Weak<engine::BoxCollider> _collider;
  BodyPart _bodyPart = BodyPart::LeftArm;

  // Not tappable until Activate.
  void Initialize();
  void Activate();
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& /*data*/) override {}
  void ReportWiring(Common::WiringReport& report) override;

 private:
  bool _isClicked = false;
};

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
