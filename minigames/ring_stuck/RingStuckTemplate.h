#pragma once
// The RingStuck scene as a template: the patient's swollen finger with its
// cream texture and counter, the cream tube, the stuck ring, the animators,
// the camera and the touch area, laid out from RingStuckSettings.
#include "minigames/ring_stuck/RingStuckSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::RingStuck_Minigame {

engine::GameObject& BuildRingStuck(engine::World& world, const RingStuckSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab RingStuckTemplate(RingStuckSettings settings = {});

}  // namespace MiniGames::RingStuck_Minigame
