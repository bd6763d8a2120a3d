/*
 * Moves a pointing hand over the overlay between two world points, once or in a loop.
 * DoHandMovement turns the points into overlay positions, then starts either one tween or
 * LoopStep, which schedules its own next call. The current tween or delay is held in
 * _tweenWrapper, so cancelling that one wrapper ends the whole loop. The callbacks hold the
 * overlay weakly and do nothing once it is gone. Micro game events switch only the hand's graphics
 * and leave the movement alone.
 */
#include "screens/overlays/TutorialHandOverlayUI.h"

#include <string>

#include "core/managers/MicroGameSystemManager.h"
#include "core/microgame/MicroGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

using MiniGameSystem::Managers::MicroGameSystemManager;
using MiniGameSystem::Utilities::TweenWrapper;

namespace {

const char* ActionName(TutorialHandOverlayUI::Tutorial::HandActionTypes type) {
  using T = TutorialHandOverlayUI::Tutorial::HandActionTypes;
  switch (type) {
    case T::Free:
      return "Free";
    case T::Drag:
      return "Drag";
    case T::Click:
      return "Click";
  }
  // Reached for a value without a case above, which then gets the Free trigger.
  return "Free";
}

constexpr const char* DragEndTrigger = "DragEnd";

}  // namespace

void TutorialHandOverlayUI::OnInitialize() {
  Disable();
  // A repeated initialization hides the overlay again but must not add the handlers twice, or each
  // event would be handled twice.
  if (_subscribed) return;
  _subscribed = true;
  MicroGameSystemManager::MicroGameStarted.Add(this, &TutorialHandOverlayUI::OnMicroGameStarted);
  MicroGameSystemManager::MicroGameFinished.Add(this, &TutorialHandOverlayUI::OnMicroGameFinished);
}

void TutorialHandOverlayUI::OnDestroy() {
  // The events belong to the manager class and not to this object, so they must drop their
  // handlers before the overlay goes.
  MicroGameSystemManager::MicroGameStarted.Remove(this, &TutorialHandOverlayUI::OnMicroGameStarted);
  MicroGameSystemManager::MicroGameFinished.Remove(this, &TutorialHandOverlayUI::OnMicroGameFinished);
}

// Switches the graphics and not the hand's object, so a running loop keeps its place behind a
// micro game. A hand put away by HideHand stays inactive when the graphics come back.
void TutorialHandOverlayUI::SetGraphicsShown(bool shown) {
  for (const auto& graphic : _handGraphics)
    if (engine::Graphic* g = graphic.Get()) g->SetEnabled(shown);
}

void TutorialHandOverlayUI::HideHand() {
  // Without the cancel, a loop would go on moving the hand and scheduling steps while it is
  // hidden.
  _tweenWrapper.Cancel(false);
  if (engine::RectTransform* hand = _handTransform.Get()) hand->gameObject().SetActive(false);
}

void TutorialHandOverlayUI::PlaceHand(engine::Vector2 at) {
  if (engine::RectTransform* hand = _handTransform.Get()) hand->SetAnchoredPosition(at);
}

engine::TweenDescr TutorialHandOverlayUI::Movement(engine::Vector2 start, engine::Vector2 end, float time) {
  engine::Weak<TutorialHandOverlayUI> self(this);
  return engine::Tween::Value(gameObject(), start, end, time).SetOnUpdate([self](engine::Vector2 at) {
    if (TutorialHandOverlayUI* overlay = self.Get()) overlay->PlaceHand(at);
  });
}

void TutorialHandOverlayUI::DoHandMovement(const Tutorial::HandMovementData& data) {
  _tweenWrapper.Cancel(false);
  engine::RectTransform* hand = _handTransform.Get();
  const engine::Camera* camera = data.RenderingCam.Get();
  const auto* area = GetComponent<engine::RectTransform>();
  // The previous movement is already cancelled here, so on this path the hand rests where it last
  // was.
  if (!hand || !camera || !area) {
    engine::Debug::LogWarning("TutorialHandOverlayUI: no hand, camera or overlay rectangle; the hand is not moved");
    return;
  }
  hand->gameObject().SetActive(true);
  if (engine::Animator* animator = _handAnimator.Get()) animator->SetTrigger(ActionName(data.HandActionType));

  const engine::Rect rect = area->rect();
  // Viewport coordinates are fractions of the view and are scaled by the overlay's size: (0.25,
  // 0.5) in a 1000 by 600 rectangle gives (250, 300).
  auto onScreen = [&](engine::Vector3 world) {
    const engine::Vector3 viewport = camera->WorldToViewportPoint(world);
    return engine::Vector2{viewport.x * rect.width, viewport.y * rect.height};
  };
  const engine::Vector2 start = onScreen(data.StartWorldPos);
  const engine::Vector2 end = onScreen(data.EndWorldPos);
  // A drag loop waits before its first movement, so the hand has to stand at the start already.
  PlaceHand(start);

  const bool drag = data.HandActionType == Tutorial::HandActionTypes::Drag;
  const float pause = drag ? DragPause : 0.0f;
  switch (data.LoopType) {
    case Tutorial::LoopTypes::None:
      // A single pass uses neither the pause nor the DragEnd trigger, even for a drag.
      _tweenWrapper = TweenWrapper(Movement(start, end, data.Time), &gameObject());
      return;
    case Tutorial::LoopTypes::Normal:
    case Tutorial::LoopTypes::PingPong:
      LoopStep(start, end, data.Time, pause, drag, data.LoopType == Tutorial::LoopTypes::PingPong);
      return;
  }
  engine::Debug::LogErrorFormat("TutorialHandOverlayUI: loop type {} is out of range; the hand stays where it is",
                                static_cast<int>(data.LoopType));
}

// Plays one pass and books the next. The pause applies before and after the movement: with a pause
// of 1 and a time of 2, a drag presses, waits 1 s, moves for 2 s, releases and waits 1 s before
// the next step, which starts with its own 1 s wait.
void TutorialHandOverlayUI::LoopStep(engine::Vector2 start, engine::Vector2 end, float time, float pause, bool drag,
                                     bool pingPong) {
  engine::Animator* animator = _handAnimator.Get();
  if (drag) {
    // The start of a drag: the hand back at its start, pressing.
    if (animator) animator->ResetTrigger(DragEndTrigger);
    // In a normal loop this brings the hand back from the end. In ping-pong the swapped start is
    // where the last pass ended, so nothing jumps.
    PlaceHand(start);
    if (animator) animator->SetTrigger("Drag");
  }
  engine::Weak<TutorialHandOverlayUI> self(this);
  auto next = [self, start, end, time, pause, drag, pingPong] {
    TutorialHandOverlayUI* overlay = self.Get();
    if (!overlay) return;
    if (drag)
      if (engine::Animator* a = overlay->_handAnimator.Get()) {
        // Press and release clear each other's trigger, so one still pending cannot compete with
        // the one set now.
        a->ResetTrigger("Drag");
        a->SetTrigger(DragEndTrigger);
      }
    // Even with a zero pause the next step goes through a delayed call and is not run directly
    // from this completion callback. Ping-pong swaps the two ends for it, a normal loop keeps
    // them.
    engine::TweenDescr delay =
        engine::Tween::DelayedCall(overlay->gameObject(), pause, [self, start, end, time, pause, drag, pingPong] {
          if (TutorialHandOverlayUI* o = self.Get())
            pingPong ? o->LoopStep(end, start, time, pause, drag, pingPong)
                     : o->LoopStep(start, end, time, pause, drag, pingPong);
        });
    // The wait replaces the finished movement in the wrapper, so a cancel during the pause stops
    // the loop too.
    overlay->_tweenWrapper = TweenWrapper(delay, &overlay->gameObject());
  };
  _tweenWrapper = TweenWrapper(Movement(start, end, time).SetDelay(pause).SetOnComplete(next), &gameObject());
}
