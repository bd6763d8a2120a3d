#pragma once
// The second dropper over the patient's back: comes in, then each rightward
// drag squeezes it fuller (blend shape 0) with a light tap; leftward drags do
// not take it back. Held, it lets its drops fall; at the right bound the stage
// ends and it leaves.
#include <string_view>

#include "minigames/allergy_alchemist/AllergyAlchemistSettings.h"
#include "minigames/common/DragTool.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

class LiquidDropperSecondPhaseController : public Common::DragToolController, public SecondDropperSettings {
 public:
  static constexpr std::string_view PressedTrigger = "DropperManBackPressed";

  engine::Weak<engine::SkinnedMeshRenderer> _blendShapeColor;
  engine::Weak<engine::Animator> _anim;
  engine::Weak<engine::GameObject> _particles;

  engine::Event<> OnDropLevelFinished;

  LiquidDropperSecondPhaseController();

  void Initialize() override;
  void SecondPhase();
  void UpdateLiquidAmount();
  void TakeControlFromUser();
  void Dispose() override;
  void FinishTheStage();

  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectRelease(engine::PointerEventData& data) override;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnMoved(engine::PointerEventData& data) override;

 private:
  void ShowParticles(bool shown);
  bool _boundsLogged = false;
};

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
