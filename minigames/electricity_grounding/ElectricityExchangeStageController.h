#pragma once
// Scene 3: every tap raises a cap by a step and the charge climbs towards it;
// at the healed mark the scene ends. With the cap past one, taps do nothing.
#include <string_view>

#include "core/input/GenericInputHandler.h"
#include "minigames/electricity_grounding/ElectricityGroundingSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

class ElectricityExchangeStageController : public engine::Component, public ExchangeSettings {
 public:
  static constexpr std::string_view Button = "Button";
  static constexpr std::string_view Heal = "Heal";
  static constexpr std::string_view BatteryMotion = "BatteryMotion";
  static constexpr std::string_view HumanMotion = "HumanMotion";
  static constexpr std::string_view Light1 = "Light";
  static constexpr std::string_view Fill = "_Fill";

  engine::Event<> OnStageCompleted;
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<engine::Animator> _manAnimator;
  engine::Weak<engine::Animator> _toolAnimator;
  engine::Weak<engine::Animator> _button;
  engine::Weak<engine::Animator> buttonAnimator;
  engine::Weak<engine::GameObject> fillUIObject;
  engine::Weak<engine::Animator> fillUIAnimator;
  engine::Weak<engine::SpriteRenderer> fillUISpriteRenderer;
  float _maxMotion = 0.0f;
  float _motion = 0.0f;

  void InitializeScene();
  void UpdateMaxMotion(engine::PointerEventData& data);
  void Update() override;

  bool Charging() const { return _charging; }

 private:
  void SetFill(float value);

  // The charge climbs (the scene's own switch, apart from the component's).
  bool _charging = false;
};

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
