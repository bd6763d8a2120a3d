#pragma once
// The wound under the bug, on its trigger collider: the plaster held on it for
// 0.75 s in total completes the plaster stage, wraps the plaster and heals the
// wound. Its job is done once.
#include <functional>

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

class WoundBehaviour : public engine::Component, public Common::WiredComponent {
 public:
  // The level's wound comes with its install.
  void ReportWiring(Common::WiringReport& report) override { _progressBar.ReportWiring(report, "_progressBar"); }

  static constexpr float HealSeconds = 0.75f;
  // Weight of the wound's first blend shape while open; 0 is healed.
  static constexpr float OpenWeight = 100.0f;

  engine::Event<> OnJobCompleted;

  Common::ProgressBar _progressBar;
  // The installed level's wound; its first blend shape at 100 is open, at 0 healed.
  engine::Weak<engine::SkinnedMeshRenderer> _wound;

  void OnInstall(engine::SkinnedMeshRenderer* wound) { _wound = wound; }

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void ForceTriggerExit();
  void Heal();

  bool JobCompleted() const { return _jobCompleted; }
  float Fill() const { return _progressBar.Fill(); }

 private:
  void Progress(float time, std::function<void()> callback);

  engine::TweenId _id = 0;
  bool _jobCompleted = false;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
