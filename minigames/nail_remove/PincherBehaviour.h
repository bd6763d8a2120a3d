#pragma once
// What the pincher does with the nail: at its first touch of the nail (layer
// 8) it snaps on and its bar pops in; each frame the bar shows the pull left,
// the pull ticks a haptic, and at the full pull the nail is out: OnNailRemoved
// is raised once and the bar goes.
#include "minigames/common/ProgressBar.h"
#include "minigames/common/Wiring.h"
#include "minigames/nail_remove/NailRemoveSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

class PincherController;

class PincherBehaviour : public engine::Component, public PincherBehaviourSettings, public Common::WiredComponent {
 public:
  engine::Event<> OnNailRemoved;
  engine::Weak<PincherController> Controller;
  Common::ProgressBar _loadingBar;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void ActivateBar();
  void DeactivateBar();
  void ReportWiring(Common::WiringReport& report) override;

  bool Snapped() const { return _snapped; }
  bool NailRemoved() const { return _nailRemoved; }
  engine::Vector3 InitialScale() const { return _initialScale; }

 private:
  engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
  bool _snapped = false;
  bool _nailRemoved = false;
  float _lastPositionRatio = 0.0f;
};

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
