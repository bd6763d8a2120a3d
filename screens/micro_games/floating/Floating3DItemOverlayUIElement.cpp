/*
 * Keeps one 3D element drifting over the level. StartFloating picks one of two target choosers and
 * runs a loop step; the step asks the chooser for a target and tweens there, and the tween's
 * completion runs the step again. CancelMove drops the tween without its completion, which is what
 * breaks the chain, so stopping, hiding and retargeting go through it. A subclass supplies the
 * reactions to a tap and to reaching an edge.
 */
#include "screens/micro_games/floating/Floating3DItemOverlayUIElement.h"

#include <memory>

#include "core/ui/Floating3DItemOverlayUIsHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::UI::Overlays {

using Handler = Floating3DItemOverlayUIsHandler;

void Floating3DItemOverlayUIElement::OnPointerDown(engine::PointerEventData& /*eventData*/) { OnTappedOnTheItem(); }

void Floating3DItemOverlayUIElement::Initialize() { Disable(); }

void Floating3DItemOverlayUIElement::Disable() {
  CancelMove();
  gameObject().SetActive(false);
}

void Floating3DItemOverlayUIElement::StopFloating() { CancelMove(); }

void Floating3DItemOverlayUIElement::StartFloating() {
  gameObject().SetActive(true);
  // A move still running is dropped first, or two chains would steer the same object.
  CancelMove();
  if (_onlyBounceFromEdges)
    _getRandomPos = [this] { return GetRandomPositionOnEdge(); };
  else
    _getRandomPos = [this] { return GetRandomPositionInside(); };
  // Each move's completion starts the next; a weak self ends the loop with the element.
  auto loop = std::make_shared<std::function<void()>>();
  engine::Weak<Floating3DItemOverlayUIElement> self(this);
  // The step refers to itself weakly; a shared pointer in its own capture would keep it alive
  // forever.
  std::weak_ptr<std::function<void()>> weakLoop = loop;
  *loop = [self, weakLoop] {
    Floating3DItemOverlayUIElement* element = self.Get();
    auto next = weakLoop.lock();
    if (element && next) element->FloatToRandomPosition(*next);
  };
  // _loop is the lasting owner. Replacing it on the next start makes an older step's lock fail, so
  // a stale chain ends.
  _loop = loop;
  (*loop)();
}

void Floating3DItemOverlayUIElement::UpdateFloating() {
  if (!_tweenWrapper.IsRunning()) return;
  CancelMove();
  StartFloating();
}

void Floating3DItemOverlayUIElement::FloatToRandomPosition(const std::function<void()>& onComplete) {
  const engine::Vector3 target = _getRandomPos();
  engine::Weak<Floating3DItemOverlayUIElement> self(this);
  // The next move starts before the border reaction plays.
  FloatToPosition(target, _movementCurve, std::nullopt, [self, onComplete] {
    // In edge mode _lastContactEdge already names the next target's edge when OnHitToBorder runs.
    if (onComplete) onComplete();
    if (Floating3DItemOverlayUIElement* element = self.Get(); element && element->_onlyBounceFromEdges)
      element->OnHitToBorder();
  });
}

void Floating3DItemOverlayUIElement::FloatToPosition(engine::Vector3 target, engine::EaseType curve,
                                                     std::optional<float> speed,
                                                     const std::function<void()>& onComplete) {
  const float velocity = speed.value_or(_speed);
  const float distance = glm::distance(transform().position(), target);
  // Time follows distance, so the average speed stays even: 6 units at speed 2 take 3 seconds. A
  // speed of 0 or less gives time 0 instead of a division.
  const float time = velocity > 0.0f ? distance / velocity : 0.0f;
  _tweenWrapper = Utilities::TweenWrapper(
      engine::Tween::Move(gameObject(), target, time).SetEase(curve).SetIgnoreTimeScale(true).SetOnComplete(onComplete),
      &gameObject());
}

engine::Vector3 Floating3DItemOverlayUIElement::GetRandomPositionInside() const {
  const engine::Vector3 topLeft = Handler::ViewportTopLeft();
  const engine::Vector3 bottomRight = Handler::ViewportBottomRight();
  auto& random = engine::Random::Shared();
  const float x = random.Range(topLeft.x, bottomRight.x);
  // World y grows upward, so the bottom is the lower bound: corners (-3, 5) and (3, -5) give y
  // from -5 to 5.
  const float y = random.Range(bottomRight.y, topLeft.y);
  return {x, y, topLeft.z};
}

engine::Vector3 Floating3DItemOverlayUIElement::GetRandomPositionOnEdge() {
  const engine::Vector3 topLeft = Handler::ViewportTopLeft();
  const engine::Vector3 bottomRight = Handler::ViewportBottomRight();
  auto& random = engine::Random::Shared();
  const float v = random.Value();
  // One draw gives both table indices: v = 0.3745 makes a 37 and b 374, and odd with even picks
  // {Right, Bottom}.
  const int a = static_cast<int>(v * 100.0f);
  const int b = static_cast<int>(v * 1000.0f);
  const engine::SphereCollider* collider = _collider.Get();
  const float m = collider ? collider->bounds().size().x * 0.5f : 0.0f;

  // By the parities of a and b, never the edge of the last move.
  struct Choice {
    Edges preferred;
    Edges replacement;
  };
  static constexpr Choice table[2][2] = {{{Edges::Bottom, Edges::Right}, {Edges::Top, Edges::Left}},
                                         {{Edges::Right, Edges::Bottom}, {Edges::Left, Edges::Top}}};
  const Choice choice = table[a % 2][b % 2];
  // The two edges of a choice differ, so the swap cannot return the last edge. Before the first
  // move that is None and the preferred edge stands.
  const Edges edge = choice.preferred == _lastContactEdge ? choice.replacement : choice.preferred;

  engine::Vector3 point{0.0f, 0.0f, bottomRight.z};
  auto alongY = [&] { return random.Range(topLeft.y - m, bottomRight.y + m); };
  auto alongX = [&] { return random.Range(topLeft.x + m, bottomRight.x - m); };
  switch (edge) {
    case Edges::Left:
      point.x = topLeft.x + m, point.y = alongY();
      break;
    case Edges::Right:
      point.x = bottomRight.x - m, point.y = alongY();
      break;
    case Edges::Top:
      point.x = alongX(), point.y = topLeft.y - m;
      break;
    default:
      point.x = alongX(), point.y = bottomRight.y + m;
      break;
  }
  // Noted when chosen, not when reached, so a retarget midway also avoids the edge it was heading
  // for.
  _lastContactEdge = edge;
  return point;
}

}  // namespace MiniGameSystem::UI::Overlays
