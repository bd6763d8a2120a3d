#pragma once
// The plunger push: upward swipes push the docked syringe's plunger in and
// empty its liquid, shown on a bar; the plunger at its end is the syringe
// emptied.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/serum_creation/SerumCreationSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

class InjectionController : public engine::Component, public InjectionSettings, public Common::WiredComponent {
 public:
  InjectionController() : Component(NoUpdates{}) {}

  engine::Weak<GenericInputHandler> _inputManager;
  engine::Weak<engine::GameObject> _movingPart;
  engine::Weak<engine::SkinnedMeshRenderer> _liquidMesh;
  engine::Weak<engine::SpriteRenderer> _progressBar;
  engine::Event<> SyringeIsEmpty;
  engine::Event<> TouchedScreen;
  engine::Event<float> Fill;
  bool _isFinished = false;
  bool _firstTimeTouched = true;

  void Initialize();
  void PushMovingPart(engine::PointerEventData& data);
  void Dispose();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void SetBarFill(float value);
};

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
