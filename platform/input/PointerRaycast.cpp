// The ray casts behind pointer events: interface graphics, then colliders
// through the cameras that cast (see PhysicsRaycaster.h).
#include <algorithm>

#include "platform/engine/World.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"

namespace engine {

namespace {

struct CastingCamera {
  Camera* camera;
  int mask;
  float maxDistance;  // along the ray, from the near plane
};

std::vector<CastingCamera> CastingCameras(World& world) {
  std::vector<CastingCamera> out;
  Camera* main = Camera::Main(world);
  for (Camera* camera : world.FindObjectsOfType<Camera>()) {
    if (!camera->IsActiveAndEnabled()) continue;
    const PhysicsRaycaster* marker = camera->GetComponent<PhysicsRaycaster>();
    if (marker ? !marker->IsActiveAndEnabled() : camera != main) continue;
    const int mask = camera->cullingMask & (marker ? marker->eventMask : kAllLayers);
    const float depth = camera->farClipPlane - camera->nearClipPlane;
    out.push_back({camera, mask, marker ? std::min(marker->maxDistance, depth) : depth});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const CastingCamera& a, const CastingCamera& b) { return a.camera->depth > b.camera->depth; });
  return out;
}

}  // namespace

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
  for (Graphic* graphic : RaycastGraphics(_world, data.position)) {
    RaycastResult r;
    r.gameObject = &graphic->gameObject();
    r.worldPosition = graphic->transform().position();
    r.screenPosition = data.position;
    r.fromInterface = true;
    results.push_back(r);
  }
  for (const CastingCamera& cast : CastingCameras(_world)) {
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
    }
  }
}

}  // namespace engine
