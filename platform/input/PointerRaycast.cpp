// The ray casts behind pointer events: interface graphics, then colliders
// through the cameras that cast (see PhysicsRaycaster.h).
#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"

namespace engine {

namespace {

// Cameras a scan of the world's objects would find: live, of a loaded scene, not
// waiting for destruction.
bool Queryable(const Camera& camera) {
  const GameObject& g = camera.gameObject();
  const Scene* scene = g.scene();
  return camera.IsActiveAndEnabled() && !g.IsBeingDestroyed() && scene && scene->isLoaded();
}

}  // namespace

void EventSystem::CollectCastingCameras() {
  _casting.clear();
  const auto* render = _world.TryGet<RenderSystem>();
  if (!render) return;
  Camera* main = Camera::Main(_world);
  for (Camera* camera : render->cameras()) {
    if (!Queryable(*camera)) continue;
    const PhysicsRaycaster* marker = camera->GetComponent<PhysicsRaycaster>();
    if (marker ? !marker->IsActiveAndEnabled() : camera != main) continue;
    const int mask = camera->cullingMask & (marker ? marker->eventMask : kAllLayers);
    const float depth = camera->farClipPlane - camera->nearClipPlane;
    _casting.push_back({camera, mask, marker ? std::min(marker->maxDistance, depth) : depth});
  }
  // The list is in the order cameras were enabled; equal depths keep the world's
  // object order (objects by creation, a camera's components in order).
  std::sort(_casting.begin(), _casting.end(),
            [](const CastingCamera& a, const CastingCamera& b) { return CreatedBefore(*a.camera, *b.camera); });
  // Deeper first, ties kept in order: an insertion sort, as stable as a stable sort and with no buffer to get.
  for (std::size_t i = 1; i < _casting.size(); ++i)
    for (std::size_t k = i; k > 0 && _casting[k].camera->depth > _casting[k - 1].camera->depth; --k)
      std::swap(_casting[k], _casting[k - 1]);
}

void EventSystem::Cast(const PointerEventData& data, std::vector<RaycastResult>& results, bool topmostOnly) {
  RaycastGraphics(_world, data.position, _graphics);
  for (Graphic* graphic : _graphics) {
    RaycastResult r;
    r.gameObject = &graphic->gameObject();
    r.worldPosition = graphic->transform().position();
    r.screenPosition = data.position;
    r.fromInterface = true;
    results.push_back(r);
    if (topmostOnly) return;
  }
  CollectCastingCameras();
  for (const CastingCamera& cast : _casting) {
    const Ray ray = cast.camera->ScreenPointToRay(data.position);
    // The far plane is a plane: a slanted ray reaches it later than the straight one.
    const float along = glm::dot(ray.direction, cast.camera->transform().forward());
    const float maxDistance = cast.camera->orthographic || along <= 0 ? cast.maxDistance : cast.maxDistance / along;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, maxDistance, cast.mask)) {
      const Collider* collider = hit.collider.Get();
      if (!collider) continue;
      RaycastResult r;
      r.gameObject = &collider->gameObject();
      r.worldPosition = hit.point;
      r.worldNormal = hit.normal;
      r.distance = hit.distance;
      r.screenPosition = data.position;
      results.push_back(r);
      if (topmostOnly) return;
    }
  }
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
  Cast(data, results, false);
}

}  // namespace engine
