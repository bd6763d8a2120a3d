#pragma once
// The spray can: while the finger is down it sprays, and the spray's trigger
// runs the bug's bar down. Pressing works from the install on, dragging only
// once the can has arrived.
#include "minigames/bug_therapy/MedicalToolControllerBase.h"
#include "minigames/common/DragTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class BugBehaviour;

class BugSprayController : public MedicalToolControllerBase, public Common::DragTool {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    DragTool::ReportWiring(report);
    report.Need("_sprayBehaviour._sprayParticle", static_cast<bool>(_sprayBehaviour._sprayParticle));
    report.Need("_sprayBehaviour._top", static_cast<bool>(_sprayBehaviour._top));
    report.Need("_sprayBehaviour._collider", static_cast<bool>(_sprayBehaviour._collider));
  }

  // In after the patient's entry; out to the left.
  static constexpr Common::ToolSlide Entrance{Common::ToolSlide::Axis::X, false, 0.0f, 0.75f, 2.5f,
                                              engine::EaseType::OutBack};

  // The can's cap, particles and spray trigger (tag "Spray", enabled only while pressed).
  struct SprayBehaviour {
    // The cap's local y (in the can model's units) while pressed and at rest.
    static constexpr float TopPressedY = -0.15f;
    static constexpr float TopRestY = 0.22f;

    engine::Weak<engine::ParticleSystem> _sprayParticle;
    engine::Weak<engine::GameObject> _top;
    engine::Weak<engine::Collider> _collider;

    void OnPressed();
    void OnReleased();
  };

  SprayBehaviour _sprayBehaviour;
  engine::Weak<BugBehaviour> _bugBehaviour;

  // The installed level's bug; the press and release are heard from here on.
  void OnInstall(BugBehaviour* bugBehaviour);
  void Initialize() override;
  void Dispose() override;
  void Update() override;

 private:
  void OnDragged(engine::PointerEventData& data);
  void OnSelected(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
