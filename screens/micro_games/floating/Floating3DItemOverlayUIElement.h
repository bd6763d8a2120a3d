#pragma once
// The one 3D object of a floating overlay: it drifts from target to target inside
// the overlay camera's view (anywhere inside it, or bouncing from edge to edge)
// on unscaled time, and can be tapped.
#include <functional>
#include <memory>
#include <optional>

#include "core/utilities/TweenWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Easing.h"

namespace MiniGameSystem::UI::Overlays {

class Floating3DItemOverlayUIElement : public engine::Component, public engine::IPointerDownHandler {
 public:
  enum class Edges : int { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

  // ---- set with the template ----
  float _speed = 1.0f;  // world units per second
  engine::EaseType _movementCurve = engine::EaseType::InOutSine;
  // Half its world width is the margin kept from the edges.
  engine::Weak<engine::SphereCollider> _collider;
  bool _onlyBounceFromEdges = false;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  virtual void Initialize();
  // Stops the move (without its completion) and hides the element.
  virtual void Disable();
  void StartFloating();
  void StopFloating();
  // Only while a move runs: heads for a target inside the new borders.
  void UpdateFloating();

  Edges LastContactEdge() const { return _lastContactEdge; }
  bool IsFloating() const { return _tweenWrapper.IsRunning(); }
  // The two choosers, for the float loop.
  engine::Vector3 GetRandomPositionInside() const;
  engine::Vector3 GetRandomPositionOnEdge();

 protected:
  virtual void OnTappedOnTheItem() = 0;
  virtual void OnHitToBorder() = 0;
  void CancelMove() { _tweenWrapper.Cancel(false); }

 private:
  void FloatToRandomPosition(const std::function<void()>& onComplete);
  void FloatToPosition(engine::Vector3 target, engine::EaseType curve, std::optional<float> speed,
                       const std::function<void()>& onComplete);

  Utilities::TweenWrapper _tweenWrapper;
  std::function<engine::Vector3()> _getRandomPos;
  std::shared_ptr<std::function<void()>> _loop;  // the float loop step, kept while floating
  Edges _lastContactEdge = Edges::None;
};

}  // namespace MiniGameSystem::UI::Overlays
