#pragma once
// The patient: its hold-to-progress bar runs while the compress presses the
// wound (the water drops drying meanwhile) or while the salve is squeezed, and
// its end, or the bandage's painted end, completes the stage.
#include <functional>
#include <vector>

#include "minigames/common/ProgressBar.h"
#include "minigames/common/Wiring.h"
#include "minigames/sun_burn/SunBurnSettings.h"
#include "minigames/sun_burn/SunBurnWoundedTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

enum class StageState { Compress = 0, Salve = 1, Bandage = 2 };

class SunBurnWoundedBehaviour : public engine::Component, public SunBurnWoundedSettings, public Common::WiredComponent {
 public:
  // The bar that runs out while a stage is worked; each run happens once until the next Init.
  struct ProgressBar : Common::ProgressBar {
    bool _isCompressed = false;

    void Init();
    // `time` is what a full bar takes: a resumed bar keeps the same rate.
    void StartProgress(float time, std::function<void()> onComplete);
    void StopProgress();
    void Dispose();
    void OneTimeProgress(float time, float target);
    void Progress(float target) { SetFill(target); }
  };

  SunBurnWoundedBehaviour() : Component(NoUpdates{}) {}

  engine::Event<> OnStageCompleted;
  engine::Weak<SunBurnWoundedTrigger> _triggerEvent;
  engine::Weak<engine::Animator> _animator;
  std::vector<engine::Weak<engine::GameObject>> _waterBlobs;
  ProgressBar _progressBar;
  float _salveCounter = 0.0f;
  int _squeezeTween = 0;
  float _progress = 0.0f;  // not used

  void InitNextStage(StageState state);
  void OnTrigger(TriggerState state);
  void SuccessSqueeze();
  void StopSqueeze() { _progressBar.StopProgress(); }
  // Called by the scene's paint watcher once the bandage covers the burn.
  void OnBandageStageCompleted() { OnStageCompleted.Raise(); }
  void FinishAnim();
  void Dispose();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void CompleteStage() { OnStageCompleted.Raise(); }
};

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
