#pragma once
// Every value of the game's scene in one place (timing, drag, layout, clips,
// levels); the defaults make a level playable in a few seconds of touches.
#include <string>
#include <vector>

#include "minigames/asist_the_surgeon/Controller.h"
#include "minigames/asist_the_surgeon/ObjectController.h"
#include "minigames/asist_the_surgeon/ObjectType.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

struct AsistTheSurgeonInstrument {
  std::string name;  // also the mesh of the instrument and the sprite of its request icon
  ObjectType type = ObjectType::Default;
};

struct AsistTheSurgeonLevel {
  std::string id;       // the level identifier the entry stands for
  float duration = 20;  // the countdown, seconds
  // On the tray from left to right; the instrument of type k is asked for at stage k.
  std::vector<AsistTheSurgeonInstrument> instruments;
};

struct AsistTheSurgeonSettings {
  // --- the mini-game ---
  int endGameScore = 100;
  float managerFinishAnimDelay = 1.0f;

  // --- the flow and the instruments' drag ---
  ControllerSettings controller{};
  ObjectControllerSettings instrument{};
  engine::Vector3 instrumentSize{0.36f, 0.16f, 0.36f};

  // --- the layout (world units; the camera looks along +z) ---
  // The camera's touches see every layer but this one, where the triggers and the table sit.
  int ignoreRaycastLayer = 2;
  Common::GameCameraSettings camera{.position = {-0.6f, 3.0f, -8.0f}, .fieldOfView = 60.0f};
  engine::Vector3 tableCenter{-0.7f, 0.25f, 0.0f};
  engine::Vector3 tableSize{6.0f, 0.5f, 3.0f};
  engine::Vector3 trayCenter{-1.35f, 0.75f, 0.0f};
  engine::Vector3 traySize{1.9f, 0.5f, 1.5f};
  float instrumentRestHeight = 0.6f;  // centre height of an instrument lying on the tray
  float trayMargin = 0.05f;           // between the tray's rim and the outer instruments
  engine::Vector3 dropZoneCenter{0.3f, 0.8f, 0.0f};
  engine::Vector3 dropZoneSize{0.8f, 0.6f, 1.5f};
  engine::Vector3 surgeonPosition{1.6f, 2.0f, 1.0f};
  engine::Vector3 surgeonHand{1.6f, 3.2f, 0.0f};
  engine::Vector3 bubblePosition{1.2f, 5.6f, 0.0f};

  // --- clips (seconds at speed 1) ---
  float surgeonIdleLength = 2.0f;
  float surgeonWorkingLength = 1.2f;
  float surgeonNoLength = 0.8f;
  float surgeonOutroLength = 1.5f;
  float bubbleHiddenLength = 1.0f;
  float bubbleOpenLength = 0.3f;
  float bubbleCloseLength = 0.3f;
  float bubbleScaleTime = 0.25f;

  // --- the level entries, one per variant of the level list; every run plays the first ---
  std::vector<AsistTheSurgeonLevel> levels = {
      {"ACa",
       20.0f,
       {{"Forceps", ObjectType::SecondStageObject},
        {"Scalpel", ObjectType::FirstStageObject},
        {"Gauze", ObjectType::Default},
        {"Scissors", ObjectType::ThirdStageObject}}},
      {"ACb",
       18.0f,
       {{"Syringe", ObjectType::FirstStageObject},
        {"Clamp", ObjectType::Default},
        {"Suture", ObjectType::SecondStageObject},
        {"Retractor", ObjectType::ThirdStageObject}}},
      {"ACc",
       16.0f,
       {{"Bandage", ObjectType::Default},
        {"Scalpel", ObjectType::FirstStageObject},
        {"Tweezers", ObjectType::SecondStageObject},
        {"Needle", ObjectType::Default},
        {"Stapler", ObjectType::ThirdStageObject}}},
  };
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
