#pragma once
// The comb's trigger: once switched on, a spotted louse it meets is collected
// (a tick; the small louse hangs from the comb's collect point) and reported,
// and the comb's bar empties by a tenth.
#include "minigames/common/ProgressBar.h"
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

struct CombBehaviourSettings {
  float _collectIntensity = 0.85f;
  float _collectSharpness = 0.75f;
  // The collected louse settles on the collect point at a random depth up to _hangDepth.
  float _hangDepth = 0.05f;
  float _hangSeconds = 0.15f;
  float _fillStep = 0.1f;  // the bar empties by this much a louse
};

class CombBehaviour : public engine::Component, public CombBehaviourSettings, public Common::WiredComponent {
 public:
  CombBehaviour() : Component(NoUpdates{}) {}

  engine::Event<> OnHeadLouseCollected;

  // Set with the scene.
  engine::Weak<engine::Transform> _collectParent;
  Common::ProgressBar _progressBar;
  bool _trigger = false;
  float _fillAmount = 1.0f;

  // Shows the bar, then switches the trigger on.
  void Initialize();
  void FillBar();
  // Hides the bar and switches the trigger off.
  void Dispose();
  void OnTriggerEnter(engine::Collider& other) override;

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
