#pragma once
// The strip of stage icons: it fades in at the start, and each finished tool
// passes the next icon.
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class BugTherapyUIManager : public engine::Component, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    report.Need("_canvasGroup", static_cast<bool>(_canvasGroup));
    if (_stageIcons.empty()) report.Need("_stageIcons", false);
    for (const StageIcon& icon : _stageIcons) report.Need("_stageIcons._animator", static_cast<bool>(icon._animator));
  }

  struct StageIcon {
    // Disabled until the icon is passed.
    engine::Weak<engine::Animator> _animator;
  };

  BugTherapyUIManager() : Component(NoUpdates{}) {}

  std::vector<StageIcon> _stageIcons;
  engine::Weak<engine::CanvasGroup> _canvasGroup;

  void Activate();
  void OnStageJobComplete();

  int PassedIcons() const { return _index; }

 private:
  int _index = 0;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
