#pragma once
// The scan gauge on the scanner's trigger: it fills while the finger is down
// and the scanner overlaps the zone, and drains three times as fast otherwise;
// full, it ends the scene.
#include <string_view>

#include "minigames/electricity_grounding/ElectricityGroundingSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

class HzMachineController;

class HzMachineBehaviourController : public engine::Component, public GaugeSettings {
 public:
  static constexpr std::string_view MotionTime = "MotionTime";
  static constexpr std::string_view Fill = "_Fill";

  engine::Weak<HzMachineController> hzMachineController;
  engine::Weak<engine::Animator> animator;
  engine::Weak<engine::SpriteRenderer> greenSpriteRenderer;
  engine::Event<> OnStageEndSignal;

  void StartTool();
  void StopTool();
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Update() override;

  bool IsCounting() const { return isCounting; }
  float Gauge() const { return motionTime; }

 private:
  void Show();

  bool isCounting = false;
  float motionTime = 0.0f;
  bool endstage = false;
};

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
