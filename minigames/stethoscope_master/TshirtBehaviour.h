#pragma once
// The patient's T-shirt: upward drags lift it (a blend shape from 0 down to
// 100 up), with a light touch felt as it rises; fully up it reports
// OnCompleted. A hint hand shows until the first drag.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/stethoscope_master/StethoscopeMasterSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

class TshirtBehaviour : public engine::Component, public TshirtSettings, public Common::WiredComponent {
 public:
  static constexpr int LiftShape = 0;
  static constexpr float Up = 100.0f;

  engine::Event<> OnCompleted;
  engine::Weak<engine::SkinnedMeshRenderer> _tshirt;
  engine::Weak<GenericInputHandler> _genericInputHandler;
  engine::Weak<engine::Animator> _tutorialHand;
  float _blendValue = 0.0f;
  float _lastBlendValue = 0.0f;

  void Start() override;
  void OnDrag(engine::PointerEventData& data);
  void DisableTutorial(engine::PointerEventData& data);
  void PullDown();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void ShowHand(bool shown);
  void Apply(float value);

  engine::TweenId _showHand = 0;
};

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
