#pragma once
// The PrescriptionMaster scene as a template: the clipboard with its stacked
// pages, their shapes and counters and the edges of the drawing area, the
// pencil, the patients with their speech bubbles, the doctor, the camera over
// the board and the touch area, laid out from PrescriptionMasterSettings.
#include "minigames/prescription_master/PrescriptionMasterSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::PrescriptionMaster_Minigame {

engine::GameObject& BuildPrescriptionMaster(engine::World& world, const PrescriptionMasterSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab PrescriptionMasterTemplate(PrescriptionMasterSettings settings = {});

}  // namespace MiniGames::PrescriptionMaster_Minigame
