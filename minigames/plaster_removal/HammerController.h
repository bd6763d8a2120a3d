#pragma once
// A tap-to-hammer tool the flow does not start: a tap on a piece not yet
// broken sends the hammer there to strike it (and its twins); between strikes
// it rests at its idle point and keeps turning towards its idle aim.
#include <string_view>

#include "core/input/GenericInputHandler.h"
#include "minigames/plaster_removal/PlasterRemovalSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/Camera.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

class PlasterPiece;

class HammerController : public engine::Component, public TapHammerSettings {
 public:
  static constexpr std::string_view HitTrigger = "HammerHit";

  engine::Weak<engine::Camera> _camera;
  engine::Weak<GenericInputHandler> _inputManager;
  engine::Weak<engine::Animator> _hammerAnimator;
  engine::Weak<engine::Transform> _idlePointTransform;
  engine::Weak<engine::Transform> _idleLookAt;

  void InitializeHammer();
  void SendRaycast(engine::PointerEventData& data);
  void Update() override;

  bool Striking() const { return _striking; }

 private:
  void Strike(engine::Weak<PlasterPiece> piece, engine::Vector3 hitPoint);

  bool _striking = false;
  double _turnAgainAt = 0;
};

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
