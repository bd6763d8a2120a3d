#pragma once
// The pieces every mini-game template is laid out with: children placed locally
// or in the world, kinematic triggers, the game camera and its touch area, fill
// bars on "_Fill", animator clips and states, and tuning blocks assigned whole.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

class GenericInputHandler;

namespace engine {
class Canvas;
class SkinnedMeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class World;
}  // namespace engine

namespace MiniGames::Common {

// The template's root: an object named after the game carrying its manager M,
// with the game's kind and end-game score.
template <typename M>
M& MiniGameRoot(engine::World& world, std::string_view name, MiniGameSystem::GameData::MiniGameTypes type,
                int endGameScore) {
  auto& manager = world.CreateObject(name).AddComponent<M>();
  manager._gameType = type;
  manager._endGameScore = endGameScore;
  return manager;
}

// The game's canvas under the root.
engine::Canvas& GameCanvas(engine::World& world, engine::GameObject& root, std::string_view name);
// A canvas drawn over the screen, under the root.
engine::Canvas& OverlayCanvas(engine::World& world, engine::GameObject& root, std::string_view name);

// A child at a position in its parent's space.
engine::GameObject& Child(engine::World& world, engine::GameObject& parent, std::string_view name,
                          engine::Vector3 localPosition = {0.0f, 0.0f, 0.0f});
// A child at a position in world space (the parent's own placement does not move it).
engine::GameObject& ChildAt(engine::World& world, engine::GameObject& parent, std::string_view name,
                            engine::Vector3 worldPosition);

// The object, drawn with `mesh`.
engine::GameObject& Meshed(engine::GameObject& object, std::string mesh);
// A particle system under `parent` that waits to be played.
engine::ParticleSystem& IdleParticles(engine::World& world, engine::GameObject& parent, std::string_view name);

// A body that reports trigger contacts but is moved only by the game.
engine::Rigidbody& KinematicBody(engine::GameObject& object);

// A kinematic body with a trigger collider of type C; the caller sizes the collider.
template <typename C>
C& KinematicTrigger(engine::GameObject& object) {
  KinematicBody(object);
  auto& collider = object.AddComponent<C>();
  collider.isTrigger = true;
  return collider;
}

engine::BoxCollider& BoxTrigger(engine::GameObject& object, engine::Vector3 size);
engine::BoxCollider& SolidBox(engine::GameObject& object, engine::Vector3 size);

struct GameCameraSettings {
  engine::Vector3 position{0.0f, 0.0f, -10.0f};  // world position
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Above the main scene's cameras (depth 0), so this game's touch casts come first.
  float depth = 0.0f;
  // Layers whose colliders the camera's touch casts see.
  int eventMask = ~0;
  // Where the object the camera rides on stands (world), when the game's opening names one.
  engine::Vector3 parentPosition{0.0f, 0.0f, 0.0f};
};

// The game's camera (tag "MainCamera") with the ray caster that turns touches into pointer events.
engine::Camera& GameCamera(engine::World& world, engine::GameObject& root, std::string_view name,
                           const GameCameraSettings& settings);

struct TouchAreaSettings {
  float distance = 2.5f;  // in front of the camera
  engine::Vector3 size{6.0f, 6.0f, 0.05f};
  int layer = 8;
  bool multiTouch = false;
};

// What a template's opening names: the game's kind, its root and its camera, and
// the object the camera rides on when the game moves them together (none: the
// camera is the root's child).
struct MiniGameOpening {
  MiniGameSystem::GameData::MiniGameTypes type;
  std::string_view root;
  std::string_view camera;
  std::string_view cameraParent = {};
};

template <typename M>
struct MiniGameTop {
  M& manager;
  engine::GameObject& root;
  engine::Camera& camera;
};

// Every template's opening: the root with its manager M (kind, end-game score)
// and the game camera, which the manager gives the host.
template <typename M>
MiniGameTop<M> MiniGameRoot(engine::World& world, const MiniGameOpening& opening, int endGameScore,
                            const GameCameraSettings& camera) {
  M& manager = MiniGameRoot<M>(world, opening.root, opening.type, endGameScore);
  engine::GameObject& root = manager.gameObject();
  engine::GameObject& cameraParent =
      opening.cameraParent.empty() ? root : ChildAt(world, root, opening.cameraParent, camera.parentPosition);
  engine::Camera& gameCamera = GameCamera(world, cameraParent, opening.camera, camera);
  manager._miniGameCamera = &gameCamera;
  return {manager, root, gameCamera};
}

// The opening with the end-game score and the camera of the game's settings.
template <typename M, typename Settings>
MiniGameTop<M> MiniGameRoot(engine::World& world, const MiniGameOpening& opening, const Settings& settings) {
  return MiniGameRoot<M>(world, opening, settings.endGameScore, settings.camera);
}

// A collider across the camera's view, for the touch inputs the game puts on it.
engine::GameObject& TouchAreaObject(engine::World& world, engine::GameObject& camera, std::string_view name,
                                    const TouchAreaSettings& settings);
// A collider across the camera's view that takes every touch of the game.
GenericInputHandler& TouchArea(engine::World& world, engine::GameObject& camera, std::string_view name,
                               const TouchAreaSettings& settings);

// A skinned mesh of `shapes` blend shapes (all at weight 0) on the object.
engine::SkinnedMeshRenderer& BlendShaped(engine::GameObject& object, std::string mesh, int shapes = 1);

// The shader property of every progress bar: 0 empty, 1 full.
inline constexpr std::string_view FillProperty = "_Fill";

struct FillBarObjects {
  engine::GameObject* parent;    // its scale shows (one) or hides (zero) the bar
  engine::SpriteRenderer* fill;  // its material carries "_Fill"
};

// A bar under `parent`, hidden (scale zero), full.
FillBarObjects FillBar(engine::World& world, engine::GameObject& parent, std::string_view name,
                       engine::Vector3 localPosition, std::string_view sprite = "ProgressBarFill");

// ---- animator controllers ----
engine::AnimationClip Clip(std::string name, float length);
// A state that plays its clip once and holds the last pose.
engine::AnimatorState OnceState(std::string name, std::string clip, float speed = 1.0f);
// A state that loops its clip.
engine::AnimatorState LoopState(std::string name, std::string clip, float speed = 1.0f);
// A state whose clip does not advance by itself: a float parameter scrubs it.
engine::AnimatorState ScrubbedState(std::string name, std::string clip);

// An animator of one clip that does not advance by itself: the float `parameter` scrubs it.
std::shared_ptr<engine::AnimatorController> ScrubbedController(const std::string& name, const std::string& parameter,
                                                               float clipLength = 1.0f);

// One named clip of a TriggeredStates animator.
struct NamedClip {
  std::string name;
  float length = 1.0f;
};
// An animator that rests in a loop ("Rest") until told otherwise: each named clip is a
// once-state of that name (for Play) and a trigger of that name entering it
// from any state (for SetTrigger).
std::shared_ptr<engine::AnimatorController> TriggeredStates(std::string name, const std::vector<NamedClip>& clips,
                                                            float idleLength = 1.0f);

// Assigns a component's tuning block whole: C derives from its settings struct S.
template <typename C, typename S>
void Tune(C& component, const S& settings) {
  static_cast<S&>(component) = settings;
}

}  // namespace MiniGames::Common
