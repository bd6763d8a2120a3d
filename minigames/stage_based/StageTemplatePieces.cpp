/*
 * Builds template parts for stage scenes. Child creates an object under a parent; GameCamera,
 * TouchArea and FillSprite start from it and add their components, while the two box functions
 * equip an object the caller already has. GameCamera and TouchArea need the same settings, because
 * the shared touch layer is what lets the camera's raycaster hit the area. TriggerStates stands
 * apart: it builds an animator controller and touches no world object.
 */
#include "minigames/stage_based/StageTemplatePieces.h"

#include <set>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::StageBased {

engine::GameObject& Child(engine::World& world, engine::GameObject& parent, std::string_view name,
                          engine::Vector3 localPosition) {
  engine::GameObject& child = world.CreateObject(name, &parent.transform());
  child.transform().SetLocalPosition(localPosition);
  return child;
}

engine::BoxCollider& KinematicTriggerBox(engine::GameObject& object, engine::Vector3 size) {
  auto& body = object.AddComponent<engine::Rigidbody>();
  // Kinematic keeps forces and collisions from pushing the object, so its position stays with
  // whoever moves its transform.
  body.isKinematic = true;
  body.useGravity = false;
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  return box;
}

engine::BoxCollider& TriggerBox(engine::GameObject& object, engine::Vector3 size, int layer) {
  object.SetLayer(layer);
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  return box;
}

engine::Camera& GameCamera(engine::World& world, engine::GameObject& root, std::string_view name,
                           const GameCameraSettings& s) {
  engine::GameObject& object = Child(world, root, name, s.position);
  object.SetTag("MainCamera");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = s.fieldOfView;
  camera.nearClipPlane = 0.01f;
  camera.farClipPlane = 100.0f;
  camera.depth = s.depth;
  // The mask holds one bit per layer: touch layer 8 gives 1 << 8 = 256, and colliders on other
  // layers are not hit.
  object.AddComponent<engine::PhysicsRaycaster>().eventMask = 1 << s.touchLayer;
  return camera;
}

engine::GameObject& TouchArea(engine::World& world, engine::GameObject& camera, std::string_view name,
                              const GameCameraSettings& s, float distanceOffset) {
  // As a child of the camera the area keeps its place in front of it; distance 1 with an offset of
  // 0.5 puts it at local z 1.5.
  engine::GameObject& area = Child(world, camera, name, {0, 0, s.touchAreaDistance + distanceOffset});
  area.SetLayer(s.touchLayer);
  area.AddComponent<engine::BoxCollider>().size = {6.0f, 6.0f, 0.02f};
  return area;
}

engine::SpriteRenderer& FillSprite(engine::World& world, engine::GameObject& parent, std::string_view name,
                                   engine::Vector3 localPosition, float fill) {
  auto& sprite = Child(world, parent, name, localPosition).AddComponent<engine::SpriteRenderer>();
  sprite.sprite = std::string(name);
  // Each call makes a new material, so changing "_Fill" on one sprite leaves the others as they
  // are.
  auto material = std::make_shared<engine::Material>(std::string(name), "Sprites/Fill");
  material->SetFloat("_Fill", fill);
  sprite.SetSharedMaterial(material);
  return sprite;
}

std::shared_ptr<engine::AnimatorController> TriggerStates(
    std::string name, const std::vector<std::pair<std::string, std::string>>& triggerToState,
    const std::vector<std::string>& floats) {
  auto controller = std::make_shared<engine::AnimatorController>(std::move(name));
  controller->AddState({"Idle", "", 1.0f, {}, true});
  controller->SetDefaultState("Idle");
  for (const std::string& parameter : floats) controller->AddFloat(parameter);
  // "Idle" is already in the controller, so a trigger leading back to it adds a transition but no
  // second state.
  std::set<std::string> states{"Idle"};
  for (const auto& [trigger, state] : triggerToState) {
    controller->AddTrigger(trigger);
    if (states.insert(state).second) controller->AddState({state, "", 1.0f, {}, true});
    controller->AddTransition({"", state, {engine::AnimatorCondition::Trigger(trigger)}});
  }
  return controller;
}

}  // namespace MiniGames::StageBased
