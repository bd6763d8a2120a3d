#pragma once
// The wound under the bug, on its trigger collider: the plaster held on it for
// 0.75 s in total completes the plaster stage, wraps the plaster and heals the
// wound. Its job is done once.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class WoundBehaviour : public engine::Component {
 public:
  static constexpr float HealSeconds = 0.75f;

  engine::Event<> OnJobCompleted;

  engine::Weak<engine::SpriteRenderer> _progressBar;
  engine::Weak<engine::GameObject> _progressBarParent;
  // The installed level's wound; its first blend shape at 100 is open, at 0 healed.
  engine::Weak<engine::SkinnedMeshRenderer> _wound;

  void OnInstall(engine::SkinnedMeshRenderer* wound) { _wound = wound; }

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void ForceTriggerExit();
  void Heal();

  bool JobCompleted() const { return _jobCompleted; }
  float Fill();

 private:
  void Progress(float time, std::function<void()> callback);
  void SetFill(float value);

  engine::TweenId _id = 0;
  bool _jobCompleted = false;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
