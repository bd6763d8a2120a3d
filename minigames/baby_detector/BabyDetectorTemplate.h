#pragma once
// The BabyDetector scene as a template: the belly with its gel texture, the gel
// bottle, the gel hand, the probe with the ultrasound screen, the scan device
// and its rewarded variant, and the chain that plays the three stages. Every
// tuning value is in BabyDetectorSettings.
#include "minigames/baby_detector/BabyDetectorSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::BabyDetector {

// Builds the tree into the world.
engine::GameObject& BuildBabyDetector(engine::World& world, const BabyDetectorSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab BabyDetectorTemplate(BabyDetectorSettings settings = {});

}  // namespace MiniGames::BabyDetector
