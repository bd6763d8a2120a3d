/*
 * Builds the objects and components that mini-game templates are put together from, and the
 * animator controllers they use. The helpers build on each other: most objects come from Child or
 * ChildAt, and the controllers from Clip and the state functions. Objects are created in the given
 * world under the given parent, and the returned references and pointers serve for further setup
 * without handing over ownership.
 */
#include "minigames/common/TemplateBuilder.h"

#include <utility>

#include "core/input/GenericInputHandler.h"
#include "platform/engine/World.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace MiniGames::Common {

using engine::GameObject;
using engine::Vector3;

GameObject& Child(engine::World& world, GameObject& parent, std::string_view name, Vector3 localPosition) {
  GameObject& child = world.CreateObject(name, &parent.transform());
  child.transform().SetLocalPosition(localPosition);
  return child;
}

GameObject& ChildAt(engine::World& world, GameObject& parent, std::string_view name, Vector3 worldPosition) {
  GameObject& child = world.CreateObject(name, &parent.transform());
  // The position is set after parenting, so the parent's placement is already accounted for: under
  // an unrotated, unscaled parent at height 1, a world height of 3 becomes a local 2.
  child.transform().SetPosition(worldPosition);
  return child;
}

engine::Canvas& GameCanvas(engine::World& world, GameObject& root, std::string_view name) {
  GameObject& object = Child(world, root, name);
  object.AddComponent<engine::RectTransform>();
  return object.AddComponent<engine::Canvas>();
}

engine::Canvas& OverlayCanvas(engine::World& world, GameObject& root, std::string_view name) {
  auto& canvas = Child(world, root, name).AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  return canvas;
}

GameObject& Meshed(GameObject& object, std::string mesh) {
  object.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh);
  return object;
}

engine::ParticleSystem& IdleParticles(engine::World& world, GameObject& parent, std::string_view name) {
  auto& particles = Child(world, parent, name).AddComponent<engine::ParticleSystem>();
  particles.main.playOnAwake = false;
  // Outside a template's building the system has already woken and started.
  if (particles.isPlaying()) particles.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  return particles;
}

engine::Rigidbody& KinematicBody(GameObject& object) {
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  // The game places this body itself, so gravity must not pull on it.
  body.useGravity = false;
  return body;
}

engine::BoxCollider& BoxTrigger(GameObject& object, Vector3 size) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.isTrigger = true;
  return box;
}

engine::BoxCollider& SolidBox(GameObject& object, Vector3 size) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.isTrigger = false;
  return box;
}

engine::Camera& GameCamera(engine::World& world, GameObject& root, std::string_view name,
                           const GameCameraSettings& settings) {
  // Settings give a world position, so a camera under a moved parent still starts exactly there.
  GameObject& object = ChildAt(world, root, name, settings.position);
  object.SetTag("MainCamera");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = settings.fieldOfView;
  camera.nearClipPlane = settings.nearClipPlane;
  camera.farClipPlane = settings.farClipPlane;
  camera.depth = settings.depth;
  // The mask limits what touches can hit, not what is drawn. It must include the layer of the
  // touch area: layer 8 needs bit 256.
  object.AddComponent<engine::PhysicsRaycaster>().eventMask = settings.eventMask;
  return camera;
}

GameObject& TouchAreaObject(engine::World& world, GameObject& camera, std::string_view name,
                            const TouchAreaSettings& settings) {
  // As the camera's child the area moves and turns with it. With the defaults, a 60 degree view is
  // about 2.9 high at distance 2.5, so the 6 by 6 box covers it up to an aspect ratio of about 2.
  GameObject& area = Child(world, camera, name, {0.0f, 0.0f, settings.distance});
  area.SetLayer(settings.layer);
  area.AddComponent<engine::BoxCollider>().size = settings.size;
  return area;
}

GenericInputHandler& TouchArea(engine::World& world, GameObject& camera, std::string_view name,
                               const TouchAreaSettings& settings) {
  // The handler sits on the same object as the collider, so touches that hit the box are delivered
  // to it.
  auto& input = TouchAreaObject(world, camera, name, settings).AddComponent<GenericInputHandler>();
  input._multiTouchEnabled = settings.multiTouch;
  return input;
}

engine::SkinnedMeshRenderer& BlendShaped(GameObject& object, std::string mesh, int shapes) {
  auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetBlendShapeCount(shapes);
  return renderer;
}

FillBarObjects FillBar(engine::World& world, GameObject& parent, std::string_view name, Vector3 localPosition,
                       std::string_view sprite) {
  GameObject& bar = Child(world, parent, name, localPosition);
  // The bar starts hidden by its scale alone; the object stays active, and ProgressBar::Show
  // scales it up.
  bar.transform().SetLocalScale(engine::kZero);
  auto& fill = Child(world, bar, "Fill").AddComponent<engine::SpriteRenderer>();
  fill.sprite = std::string(sprite);
  // Each bar gets a material of its own, so changing one bar's fill leaves the others alone.
  auto material = std::make_shared<engine::Material>("ProgressBar", "Sprites/Fill");
  material->SetFloat(FillProperty, 1.0f);
  fill.SetSharedMaterial(std::move(material));
  // Both pointers are non-owning; ProgressBar::Wire stores them as weak references.
  return {&bar, &fill};
}

engine::AnimationClip Clip(std::string name, float length) {
  engine::AnimationClip clip;
  clip.name = std::move(name);
  clip.length = length;
  return clip;
}

engine::AnimatorState OnceState(std::string name, std::string clip, float speed) {
  return {std::move(name), std::move(clip), speed, {}, false};
}

engine::AnimatorState LoopState(std::string name, std::string clip, float speed) {
  return {std::move(name), std::move(clip), speed, {}, true};
}

engine::AnimatorState ScrubbedState(std::string name, std::string clip) {
  // Speed 0 keeps the clip from advancing with time.
  return {std::move(name), std::move(clip), 0.0f, {}, false};
}

std::shared_ptr<engine::AnimatorController> ScrubbedController(const std::string& name, const std::string& parameter,
                                                               float clipLength) {
  auto controller = std::make_shared<engine::AnimatorController>(name);
  controller->AddFloat(parameter, 0.0f);
  // One name serves the controller, the clip and the state, and the state finds its clip by that
  // name. The float starts at 0, and ScrubbedPose can read it to place an object.
  controller->AddClip(Clip(name, clipLength)).AddState(ScrubbedState(name, name));
  return controller;
}

std::shared_ptr<engine::AnimatorController> TriggeredStates(std::string name, const std::vector<NamedClip>& clips,
                                                            float idleLength) {
  auto controller = std::make_shared<engine::AnimatorController>(std::move(name));
  // The default state is set by name, so the animator starts in the loop whatever clips follow. A
  // clip in the list should not be called "Rest" too, or it would clash with this one.
  controller->AddClip(Clip("Rest", idleLength)).AddState(LoopState("Rest", "Rest")).SetDefaultState("Rest");
  for (const NamedClip& clip : clips) {
    // Clip, state and trigger share one name, so "Open" can be played as a state or set as a
    // trigger.
    controller->AddClip(Clip(clip.name, clip.length)).AddState(OnceState(clip.name, clip.name)).AddTrigger(clip.name);
    // The empty source name stands for any state, so a trigger can also interrupt another clip. No
    // transition leads back to "Rest": a finished clip holds its last pose until the game plays or
    // triggers something else.
    controller->AddTransition({"", clip.name, {engine::AnimatorCondition::Trigger(clip.name)}});
  }
  return controller;
}

}  // namespace MiniGames::Common
