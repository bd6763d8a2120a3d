#pragma once
// Pieces the stage games' templates are built from: children at local
// positions, kinematic trigger boxes, the game camera with its touch area, fill
// sprites and animator controllers whose triggers lead to named states.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class AnimatorController;
class BoxCollider;
class Camera;
class GameObject;
class SpriteRenderer;
class World;
}  // namespace engine

namespace MiniGames::StageBased {

struct GameCameraSettings {
  engine::Vector3 position{0, 0, 0};
  float fieldOfView = 60.0f;
  // Above any camera of the main scene, so touches reach this game's touch area first.
  float depth = 5.0f;
  // Layer of the full-screen touch areas; the camera's touch casts see only it.
  int touchLayer = 8;
  float touchAreaDistance = 1.0f;
};

engine::GameObject& Child(engine::World& world, engine::GameObject& parent, std::string_view name,
                          engine::Vector3 localPosition = {0, 0, 0});
// A trigger box with a kinematic body, so it reports to the object's components.
engine::BoxCollider& KinematicTriggerBox(engine::GameObject& object, engine::Vector3 size);
// A static trigger box on a layer.
engine::BoxCollider& TriggerBox(engine::GameObject& object, engine::Vector3 size, int layer);
// The game's camera, tagged main and casting touches onto its touch layer.
engine::Camera& GameCamera(engine::World& world, engine::GameObject& root, std::string_view name,
                           const GameCameraSettings& s);
// A full-screen collider in front of the camera on the touch layer, for the touch inputs.
engine::GameObject& TouchArea(engine::World& world, engine::GameObject& camera, std::string_view name,
                              const GameCameraSettings& s, float distanceOffset = 0.0f);
// A sprite whose own material's "_Fill" starts at `fill`.
engine::SpriteRenderer& FillSprite(engine::World& world, engine::GameObject& parent, std::string_view name,
                                   engine::Vector3 localPosition, float fill);

// An "Idle" default state and one state per trigger, entered from any state when
// it is fired; the state's length is one second. Floats are added as parameters.
std::shared_ptr<engine::AnimatorController> TriggerStates(
    std::string name, const std::vector<std::pair<std::string, std::string>>& triggerToState,
    const std::vector<std::string>& floats = {});

}  // namespace MiniGames::StageBased
