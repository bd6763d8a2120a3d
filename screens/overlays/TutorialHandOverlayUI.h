#pragma once
// The tutorial hand: an animated hand over the game that shows where to tap or
// drag, moved by the tutorial manager between the screen positions of two world
// points, once, looping or back and forth. It hides while a micro game is open.
#include <vector>

#include "core/managers/TutorialManager.h"
#include "core/utilities/TweenWrapper.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "screens/overlays/SaltOverlay.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {
class MicroGameManager;
}

class TutorialHandOverlayUI : public SaltOverlay, public MiniGameSystem::Managers::TutorialManager::IHandOverlay {
 public:
  using Tutorial = MiniGameSystem::Managers::TutorialManager;
  static constexpr float DragPause = 1.0f;

  // ---- set with the template ----
  engine::Weak<engine::RectTransform> _handTransform;
  engine::Weak<engine::Animator> _handAnimator;
  std::vector<engine::Weak<engine::Graphic>> _handGraphics;

  TutorialHandOverlayUI() { _type = MiniGameSystem::UI::OverlayTypes::TutorialHandOverlayUI; }

  void DoHandMovement(const Tutorial::HandMovementData& data) override;
  void HideHand() override;

  void OnDestroy() override;

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any&) override {}
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override { _tweenWrapper.Cancel(false); }
  void OnAfterClose() override {}

 private:
  // One movement from start to end after a pause; the next one follows the same pause after its end.
  void LoopStep(engine::Vector2 start, engine::Vector2 end, float time, float pause, bool drag, bool pingPong);
  engine::TweenDescr Movement(engine::Vector2 start, engine::Vector2 end, float time);
  void PlaceHand(engine::Vector2 at);
  void SetGraphicsShown(bool shown);
  void OnMicroGameStarted(MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager&) {
    SetGraphicsShown(false);
  }
  void OnMicroGameFinished(bool) { SetGraphicsShown(true); }

  MiniGameSystem::Utilities::TweenWrapper _tweenWrapper;
  bool _subscribed = false;
};
