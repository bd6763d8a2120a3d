/*
 * Forwards each static call to the PhysicsSystem of the current world and keeps no state of its
 * own. Settings such as gravity and ignored layers therefore belong to whichever world is current
 * when they are set.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

namespace {
// Looked up on every call rather than cached, so a change of the current world takes effect at
// once.
PhysicsSystem& System() { return World::Current().Get<PhysicsSystem>(); }
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return System().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  // The caller wants only yes or no, so the hit record is filled and dropped.
  RaycastHit hit;
  return System().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The limit is on the squared length: directions shorter than about 1e-6 count as zero and are
  // turned away before a Ray is made from them.
  if (glm::dot(direction, direction) < 1e-12f) return false;
  return System().Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return System().RaycastAll(ray, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return System().OverlapSphere(position, radius, layerMask, triggers);
}

bool Physics::queriesHitTriggers() { return System().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { System().SetQueriesHitTriggers(hit); }
Vector3 Physics::gravity() { return System().gravity(); }
void Physics::SetGravity(Vector3 gravity) { System().SetGravity(gravity); }
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  System().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return System().GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace engine
