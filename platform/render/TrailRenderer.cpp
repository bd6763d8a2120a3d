/*
 * Keeps a queue of sampled positions in time order. Enabling registers the trail with the world's
 * RenderSystem; Advance then drops expired points from the front and may append one at the back.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/RenderSystem.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3(0);
  return _points[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Clear() {
  _points.clear();
  ++clears;
}

void TrailRenderer::OnEnable() { world().Get<RenderSystem>().Add(*this); }

void TrailRenderer::OnDisable() {
  if (auto* system = world().TryGet<RenderSystem>()) system->Remove(*this);
}

void TrailRenderer::Advance(double now) {
  while (!_points.empty() && now - _points.front().at > static_cast<double>(time)) _points.pop_front();
  // Expiry has already run, so a trail that stops emitting still shrinks away.
  if (!emitting) return;
  const Vector3 p = transform().position();
  if (_points.empty() || Distance(_points.back().position, p) >= minVertexDistance) _points.push_back({p, now});
}

}  // namespace engine
