#pragma once
// One tonsil stone: while the beam burns it its ring shows and its progress
// grows; the beam leaving keeps the progress. Burnt through, it explodes once:
// its side's count goes down, the beam passes through it from then on, and the
// laser stage counts it.
#include "minigames/common/Wiring.h"
#include "minigames/tonsil_remover/TonsilRemoverSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Renderer.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

class RockBehaviour : public engine::Component, public RockSettings, public Common::WiredComponent {
 public:
  bool _isTouching = false;
  bool _destroySent = false;
  engine::Weak<engine::Animator> _anim;
  engine::Weak<engine::Renderer> _progressFiller;
  engine::Weak<engine::GameObject> _progressFillerGo;
  float _completionRate = 0.0f;
  engine::Weak<engine::GameObject> _laser;
  bool _isLeft = false;

  // Takes its animator and its ring's renderer.
  void Awake() override;
  void Update() override;

  void EnterHitState();
  void RemoveHitState();
  void SetAnimationProgress(float rate);
  void DestroyRock();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void ShowRing(bool shown);
};

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
