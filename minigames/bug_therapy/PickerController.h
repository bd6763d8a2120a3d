#pragma once
// The tweezers: held against the bug for a second they grab it, and lifting the
// finger drops it into the bowl, which completes the stage.
#include <functional>

#include "minigames/bug_therapy/AHAPVibrator.h"
#include "minigames/bug_therapy/MedicalToolControllerBase.h"
#include "minigames/common/DragTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class PickerController : public MedicalToolControllerBase, public Common::DragTool {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    DragTool::ReportWiring(report);
    report.Need("_pickerBehaviour._top", static_cast<bool>(_pickerBehaviour._top));
    report.Need("_pickerBehaviour._down", static_cast<bool>(_pickerBehaviour._down));
    report.Need("_ahapVibrator", static_cast<bool>(_ahapVibrator));
    report.Need("_bowl", static_cast<bool>(_bowl));
  }

  static constexpr Common::ToolSlide Entrance{Common::ToolSlide::Axis::X, false, 0.2f, 0.5f, 0.0f,
                                              engine::EaseType::Linear};

  // The two arms of the tweezers.
  struct PickerBehaviour {
    engine::Weak<engine::GameObject> _top;
    engine::Weak<engine::GameObject> _down;
    bool _picked = false;

    // The arms snap twice when the tweezers arrive.
    void Clip();
    // The arms close on the bug.
    void Pick();
    // Opens closed arms, then calls `released`; open arms do nothing.
    void Release(std::function<void()> released);
  };

  PickerBehaviour _pickerBehaviour;
  engine::Weak<AHAPVibrator> _ahapVibrator;
  engine::Weak<engine::GameObject> _bowl;
  engine::Weak<engine::GameObject> _bug;
  float _xAngle = 50.0f;
  bool _bugPicked = false;
  bool _bugReleased = false;

  void Initialize() override;
  void Dispose() override;
  void Update() override;

  // Whether a bug may be taken: the tweezers are in play and hold none yet.
  bool CanPick() const;
  void Pick(engine::GameObject* bug);

 private:
  void OnDragged(engine::PointerEventData& data);
  void OnSelected(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);
  void Wobble();
  void ReleaseBug();
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
