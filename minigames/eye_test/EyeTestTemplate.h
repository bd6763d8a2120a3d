#pragma once
// The game's template: the woman, the camera and one level set-up per variant
// (phoropter, broken sunglasses and hammer, lens case), laid out from one
// settings record.
#include "minigames/eye_test/EyeTestSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::EyeTest_Minigame {

engine::GameObject& BuildEyeTest(engine::World& world, const EyeTestSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab EyeTestTemplate(EyeTestSettings settings = {});

}  // namespace MiniGames::EyeTest_Minigame
