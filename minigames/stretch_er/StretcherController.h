#pragma once
// The stretcher run: the first touch starts the forward move down the corridor
// and the IV bag's drain; drags steer the runner sideways and turn it towards
// a look-at point ahead. The final trigger wins, an obstacle crashes it and
// the second chance follows after a pause.
#include "minigames/common/Wiring.h"
#include "minigames/stretch_er/StretchERSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"

class GenericInputHandler;

namespace MiniGames::StretchER_Minigame::StretchERScripts {

class StretchERMiniGameManager;
class SerumController;

class StretcherController : public engine::Component,
                            public StretcherControllerSettings,
                            public Common::WiredComponent {
 public:
  engine::Weak<GenericInputHandler> _inputManager;
  engine::Weak<StretchERMiniGameManager> _miniGameManager;
  engine::Weak<SerumController> _serumController;
  engine::Weak<engine::Transform> _runnerObject;
  engine::Weak<engine::Transform> _lookAtPoint;
  engine::Weak<engine::Animator> _doctorAnimator;
  engine::Weak<engine::Animator> _stretcherAnimator;
  engine::Weak<engine::Animator> _serumAnimator;
  bool canMove = true;
  bool isFingerDown = false;
  engine::Vector2 lastDelta{0.0f, 0.0f};
  engine::Vector2 lastDelta2{0.0f, 0.0f};
  engine::Vector3 _velocity{0.0f, 0.0f, 0.0f};
  bool isGameStarted = false;
  engine::Vector3 _targetPos{0.0f, 0.0f, 0.0f};
  engine::Weak<engine::Transform> _endpos;

  void InitStretcher();
  void StartMove();
  void Move(engine::PointerEventData& pointer);
  void OnObjectSelected(engine::PointerEventData& pointer);
  void OnObjectRelease(engine::PointerEventData& pointer);
  // The crash: once, while the run is on.
  void StopMovement();
  // The finish: once, while the run is on.
  void WinGame();
  void UpdateRunnerObjectPos(engine::PointerEventData& pointer);
  void MoveTargetWithLerp();
  void UpdateLookAtPos();

  void Update() override;
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void CancelOwnTweens();
};

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts
