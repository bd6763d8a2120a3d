#pragma once
// The TonsilRemover scene as a template: the patient's open mouth with the
// tongue, the uvula and six stones on the two sides of the throat, the tongue
// depressor, the laser with its beam, the camera and the touch area, laid out
// from TonsilRemoverSettings.
#include "minigames/tonsil_remover/TonsilRemoverSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::TonsilRemover_Minigame {

engine::GameObject& BuildTonsilRemover(engine::World& world, const TonsilRemoverSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab TonsilRemoverTemplate(TonsilRemoverSettings settings = {});

}  // namespace MiniGames::TonsilRemover_Minigame
