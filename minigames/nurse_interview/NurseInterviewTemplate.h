#pragma once
// The interview as a template: the game's camera and canvas with the answer
// buttons, and one level template per interview (the nurse with her bubble and
// the phases), laid out from NurseInterviewSettings.
#include "minigames/nurse_interview/NurseInterviewSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::NurseInterview_Minigame {

engine::GameObject& BuildNurseInterview(engine::World& world, const NurseInterviewSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab NurseInterviewTemplate(NurseInterviewSettings settings = {});

}  // namespace MiniGames::NurseInterview_Minigame
