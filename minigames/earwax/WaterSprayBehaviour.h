#pragma once
// The spray: a press on the touch area starts the jets and pushes the hand's
// trigger ("MotionTime" to 1), a release stops them. Touches of the level's
// first seconds do nothing.
#include <string_view>
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "minigames/earwax/EarWaxSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

class WaterSprayBehaviour : public engine::Component, public WaterSpraySettings {
 public:
  static constexpr std::string_view MotionTimeParameter = "MotionTime";

  // True when the spray starts, false when it stops.
  engine::Event<bool> OnSpraying;

  engine::Weak<GenericInputHandler> _genericInputHandler;
  std::vector<engine::Weak<engine::ParticleSystem>> _waterSpray;
  engine::Weak<engine::Animator> _holder;

  void Start() override;
  void OnSelect(engine::PointerEventData& data);
  void OnRelease(engine::PointerEventData& data);
  void StartSpray();
  void StopSpray();
  void Dispose();

  float MotionTime() const { return _motionTime; }

 private:
  void TweenHolder(float to, float seconds);

  float _motionTime = 0.0f;
};

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
