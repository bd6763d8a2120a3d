#pragma once
// The MRI scene as a template: the machine, the stretcher with the patient,
// the doctor, the camera with its swipe area and the tutorial hand, and one
// level entry per variant with its metal objects and body parts, laid out from
// MRIMachineSettings.
#include "minigames/mri_machine/MRIMachineSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::MRIMachine_Minigame {

engine::GameObject& BuildMRIMachine(engine::World& world, const MRIMachineSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab MRIMachineTemplate(MRIMachineSettings settings = {});

}  // namespace MiniGames::MRIMachine_Minigame
