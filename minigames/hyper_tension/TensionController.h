#pragma once
// The pump section: every touch pumps, raising the needle and inflating the
// cuff, both of which sink every frame; the target zone wanders between its
// angles with a jitter; every frame the needle spends inside the zone fills
// the progress, and a full progress ends the section.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/ProgressBar.h"
#include "minigames/common/Wiring.h"
#include "minigames/hyper_tension/HyperTensionSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::HyperTension_Minigame::HyperTensionScripts {

class Controller;

class TensionController : public engine::Component, public TensionSettings, public Common::WiredComponent {
 public:
  static constexpr const char* PumpTrigger = "Pump";

  engine::Weak<engine::Animator> _pumpAnimator;
  // "_Fill" counts down from 1 as the progress grows.
  Common::ProgressBar _progressBarRenderer;
  int _frameCountInGauge = 0;
  float _completePercent = 0.0f;

  engine::Weak<engine::Transform> _tensionPointer;
  float _pointerTargetValue = 0.0f;
  float _pointerSmoothValue = 0.0f;
  engine::Vector3 _pointerNewRotation{0.0f, 0.0f, 0.0f};

  engine::Weak<engine::Transform> _tensionGauge;
  engine::Vector3 _tensionTargetRotation{0.0f, 0.0f, 0.0f};
  int _tensionFrameCounter = 0;
  int _tensionRotationOrderCounter = 1;

  engine::Weak<engine::SkinnedMeshRenderer> _bandRenderer;
  float _bandTargetValue = 0.0f;
  float _bandSmoothValue = 0.0f;

  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<Controller> _controller;
  engine::Event<> OnUpdate;
  engine::Event<> OnLateUpdate;

  void Control_Enabled();
  void Control_Disabled();
  void OnTap(engine::PointerEventData& data);

  void Update() override { OnUpdate.Raise(); }
  void LateUpdate() override { OnLateUpdate.Raise(); }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void PointerUpdate();
  void BandUpdate();
  void ZoneUpdate();
  void ProgressCheck();
};

}  // namespace MiniGames::HyperTension_Minigame::HyperTensionScripts
