#pragma once
// The bug on the patient's skin, on its trigger collider: each tool's contact
// runs its progress bar down; the spray's completion is the spray stage's job,
// the tweezers' grab the bug, the plaster's applies the plaster. A contact that
// ends early keeps the bar where it stopped for the next one.
#include <functional>
#include <string_view>

#include "minigames/common/ProgressBar.h"
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class BugBehaviour : public engine::Component, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    _progressBar.ReportWiring(report, "_progressBar");
    report.Need("_bug", static_cast<bool>(_bug));
    report.Need("_bugRenderer", static_cast<bool>(_bugRenderer));
  }

  static constexpr std::string_view SprayTag = "Spray";
  static constexpr std::string_view PickerTag = "Picker";
  static constexpr std::string_view PlasterTag = "Plaster";
  static constexpr float SprayJobSeconds = 5.0f;
  static constexpr float PickSeconds = 1.0f;
  static constexpr float PlasterSeconds = 1.0f;

  // The spray's job is done; raised once.
  engine::Event<> OnJobCompleted;

  engine::Weak<engine::GameObject> _bug;
  Common::ProgressBar _progressBar;
  engine::Weak<engine::SkinnedMeshRenderer> _bugRenderer;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The spray was released: its collider goes without an exit of its own.
  void ForceTriggerExit();
  void Progress(float time, std::function<void()> callback, bool jobDepends);

  float TimeRemaining() const { return _timeRemaining; }
  float Fill() const { return _progressBar.Fill(); }

 private:
  void Grab(const engine::Weak<engine::Collider>& picker);
  void ApplyPlaster(const engine::Weak<engine::Collider>& plaster);

  engine::TweenId _id = 0;
  float _timeRemaining = 0.0f;
  bool _jobCompleted = false;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
