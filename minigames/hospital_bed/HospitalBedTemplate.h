#pragma once
// The HospitalBed scene as a template: one bed per level index (its sections,
// rails, mattress, patient and remote) waiting out of view, the target
// pictures on the canvas, and the camera, laid out from HospitalBedSettings.
#include "minigames/hospital_bed/HospitalBedSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::HospitalBed_Minigame {

engine::GameObject& BuildHospitalBed(engine::World& world, const HospitalBedSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab HospitalBedTemplate(HospitalBedSettings settings = {});

}  // namespace MiniGames::HospitalBed_Minigame
