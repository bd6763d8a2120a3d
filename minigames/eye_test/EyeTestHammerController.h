#pragma once
// The hammer stage's tool: it slides in, the camera turns to the glasses, and
// drags move the hammer over them (a press swings it) until every broken piece
// is out; then it slides away.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/eye_test/EyeTestHammerBehaviour.h"
#include "minigames/eye_test/EyeTestSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

class EyeTestCamBehaviour;

class EyeTestHammerController : public engine::Component, public EyeTestHammerSettings, public Common::WiredComponent {
 public:
  EyeTestHammerBehaviour* HammerBehaviour() const { return _hammerBehaviour.Get(); }

  void Init(GenericInputHandler& inputHandler, int glassCount, EyeTestCamBehaviour& cam);
  void Dispose();

  void OnSelected(engine::PointerEventData& data);
  void OnDragged(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);
  void Update() override;

  bool IsEnabled() const { return !_isDisabled; }

  // Set with the scene.
  engine::Weak<EyeTestHammerBehaviour> _hammerBehaviour;
  engine::Weak<engine::GameObject> _hammerParent;  // slides in and out; this object moves within it
  engine::Weak<engine::Transform> _camHelper;

  void ReportWiring(Common::WiringReport& report) override;

 private:
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<EyeTestCamBehaviour> _camBehaviour;
  engine::Vector3 _targetPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _refVel{0.0f, 0.0f, 0.0f};
  engine::Vector3 _outPosition{0.0f, 0.0f, 0.0f};
  bool _isDisabled = true;
};

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
