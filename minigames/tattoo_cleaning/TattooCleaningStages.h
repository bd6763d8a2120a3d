#pragma once
// The three stages of the tattoo: the foam sprayed until all its points but
// one have bubbled (the stage ends once, however many points report after
// that), the foam rubbed in with the hand, and the tattoo lasered away; the
// template ends the last two when their change counters are satisfied.
#include <optional>
#include <vector>

#include "core/followers/BubbleTriggerPoint.h"
#include "minigames/common/CompletionCounter.h"
#include "minigames/common/Wiring.h"
#include "minigames/tattoo_cleaning/TattooCleaningSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintSurface.h"

namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts {

class SprayController;
class DoctorHandController;
class EreaserDeviceController;

class SprayingStageManager : public engine::Component, public SprayingStageSettings, public Common::WiredComponent {
 public:
  SprayingStageManager() : Component(NoUpdates{}) {}

  engine::Event<> OnStageCompleted;
  engine::Weak<SprayController> _sprayController;
  std::vector<engine::Weak<BubbleTriggerPoint>> _bubbleTriggerPoints;
  engine::Weak<engine::GameObject> _foamPainterObject;
  int _bubbleTriggered = 0;

  void InitializeStage();
  void OnBubbleTriggered();
  void EndStage();
  void TriggerPainterObject();
  void CollapseAllBubbles();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Reached();

  std::optional<Common::CompletionCounter> _counter;
};

class DoctorHandStageManager : public engine::Component, public DoctorHandStageSettings, public Common::WiredComponent {
 public:
  DoctorHandStageManager() : Component(NoUpdates{}) {}

  engine::Event<> OnStageCompleted;
  engine::Weak<TattooCleaningScripts::DoctorHandController> DoctorHandController;
  engine::Weak<engine::paint::ChangeCounter> _p3dChangeCounter;
  engine::Weak<engine::paint::PaintSurface> _paintableTexture;

  void InitializeStage();
  void EndStage();
  void DisposePaintable();

  void ReportWiring(Common::WiringReport& report) override;
};

class EreaserStageController : public engine::Component, public Common::WiredComponent {
 public:
  EreaserStageController() : Component(NoUpdates{}) {}

  engine::Event<> OnStageCompleted;
  engine::Weak<EreaserDeviceController> _eraserDeviceController;
  engine::Weak<engine::paint::ChangeCounter> _p3dChangeCounter;

  void InitializeStage();
  void EndStage();

  void ReportWiring(Common::WiringReport& report) override;
};

// Does nothing but hear the spraying stage's end.
class TattooCleaningGameplayManager : public engine::Component {
 public:
  engine::Weak<SprayingStageManager> _sprayingStageManager;

  void Start() override;

 private:
  void Ignore() {}
};

}  // namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts
