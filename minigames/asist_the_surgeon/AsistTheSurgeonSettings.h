#pragma once
// Every value of the game's scene in one place (timing, drag, layout, clips,
// levels); the defaults make a level playable in a few seconds of touches.
#include <string>
#include <vector>

#include "minigames/asist_the_surgeon/ObjectType.h"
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

  // --- the flow (seconds) ---
  float startAnimDelay = 1.0f;
  float lastAnimDelay = 1.0f;
  float correctItemDelay = 1.0f;
  float waitForSnapDelay = 0.2f;
  float finishAnimDelay = 1.5f;
  float activateBubbleDelay = 1.5f;
  float activateControlDelay = 1.0f;

  // --- the instruments' drag (world units, seconds) ---
  float minX = -2.0f;
  float maxX = 0.6f;
  float minY = 1.8f;
  float maxY = 6.0f;
  float selectFuncDelayTime = 0.35f;
  float yOffsetMultiplier = 0.02f;
  float moveTime = 0.2f;
  engine::Vector3 instrumentSize{0.36f, 0.16f, 0.36f};

  // --- the layout (world units; the camera looks along +z) ---
  engine::Vector3 cameraPosition{-0.6f, 3.0f, -8.0f};
  float fieldOfView = 60.0f;
  engine::Vector3 tableCenter{-0.7f, 0.25f, 0.0f};
  engine::Vector3 tableSize{6.0f, 0.5f, 3.0f};
  engine::Vector3 trayCenter{-1.35f, 0.75f, 0.0f};
  engine::Vector3 traySize{1.9f, 0.5f, 1.5f};
  float instrumentRestHeight = 0.6f;  // centre height of an instrument lying on the tray
  engine::Vector3 dropZoneCenter{0.3f, 0.8f, 0.0f};
  engine::Vector3 dropZoneSize{0.8f, 0.6f, 1.5f};
  engine::Vector3 surgeonPosition{1.6f, 2.0f, 1.0f};
  engine::Vector3 surgeonHand{1.6f, 3.2f, 0.0f};
  engine::Vector3 bubblePosition{1.2f, 5.6f, 0.0f};
  // Touches go through these layers: triggers and the table sit on the ignored one.
  int ignoreRaycastLayer = 2;

  // --- clips (seconds at speed 1) ---
  float surgeonIdleLength = 2.0f;
  float surgeonWorkingLength = 1.2f;
  float surgeonNoLength = 0.8f;
  float surgeonOutroLength = 1.5f;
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
