#pragma once
// The salve tool of the second stage: its root slides in over the neck, drags
// move a local target within bounds that the tool smooth-damps after, and a
// finger held down sprays; lifting it pauses every bite's healing.
#include <functional>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/who_bit_me/WhoBitMeSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

class WhoBiteSalveBehaviour;
class WhoBiteWoundedBehaviour;

class WhoBiteSalveController : public engine::Component,
                               public WhoBiteSalveControllerSettings,
                               public Common::WiredComponent {
 public:
  engine::Weak<WhoBiteSalveBehaviour> _salveBehaviour;
  engine::Weak<engine::GameObject> _parent;
  engine::Vector3 _targetPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _outPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _refVel{0.0f, 0.0f, 0.0f};
  bool _isDisabled = true;
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<WhoBiteWoundedBehaviour> _wounded;

  void Init(GenericInputHandler* inputHandler, WhoBiteWoundedBehaviour* wounded, std::function<void()> onComplete);
  void Dispose(std::function<void()> onComplete);
  void OnSelected(engine::PointerEventData& data);
  void OnDragged(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);
  void Move();

  void Update() override { Move(); }
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Subscribe(bool on);
};

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
