#pragma once
// Every value of the MRI scene in one place: the flow's delays, the swipe, the
// animations, the layout of the patient and the machine, and the level
// entries with their metal objects and body parts.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/mri_machine/Controller.h"
#include "minigames/mri_machine/StretcherMovement.h"
#include "minigames/mri_machine/TapBehaviour.h"
#include "platform/engine/Math.h"

namespace MiniGames::MRIMachine_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace MRIMachineNames {
inline constexpr std::string_view Root = "MRIMachine";
inline constexpr std::string_view Camera = "MRIMachineCamera";
inline constexpr std::string_view SwipeArea = "SwipeArea";
inline constexpr std::string_view Levels = "Levels";
inline constexpr std::string_view MetalPrefix = "Metal_";          // Metal_Watch, ...
inline constexpr std::string_view BodyPartPrefix = "BodyPart_";    // the tap zone: BodyPart_Head, ...
inline constexpr std::string_view IndicatorPrefix = "Indicator_";  // the pulsing mark over it
inline constexpr std::string_view TapManager = "TapManager";
inline constexpr std::string_view TutorialHand = "TutorialHand";
inline constexpr std::string_view Patient = "Patient";
}  // namespace MRIMachineNames

// "LeftArm", ...: how the scene names a part.
std::string_view BodyPartName(MRIMachineScripts::BodyPart part);

struct MRIMetalObject {
  std::string name;
  engine::Vector3 position{0.0f, 0.0f, 0.0f};  // world
};

struct MRIBodyPart {
  MRIMachineScripts::BodyPart part = MRIMachineScripts::BodyPart::Head;
  engine::Vector3 position{0.0f, 0.0f, 0.0f};  // world
};

struct MRIMachineLevelSettings {
  std::string id;  // the level identifier the entry stands for
  std::vector<MRIMetalObject> metalObjects;
};

struct MRIMachineSettings {
  int endGameScore = 100;

  MRIMachineScripts::ControllerSettings controller{};
  MRIMachineScripts::StretcherMovementSettings stretcher{};

  // --- layout. World units: the patient lies in the plane z = 0 facing the camera, which looks along +z. ---
  static constexpr int TapLayer = 10;
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -8.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = (1 << 9) | (1 << TapLayer)};
  Common::TouchAreaSettings swipeArea{.distance = 2.0f, .size = {8.0f, 8.0f, 0.05f}, .layer = 9, .multiTouch = false};
  engine::Vector3 machinePosition{0.0f, 3.5f, 1.0f};
  engine::Vector3 stretcherPosition{0.0f, -0.5f, 0.3f};
  engine::Vector3 patientPosition{0.0f, -0.3f, 0.0f};
  engine::Vector3 doctorPosition{2.2f, -1.5f, 0.5f};
  engine::Vector3 tutorialHandPosition{0.0f, -2.6f, -0.5f};
  engine::Vector3 metalTapSize{0.45f, 0.45f, 0.2f};
  engine::Vector3 bodyPartTapSize{0.6f, 0.6f, 0.2f};

  // --- animations (seconds); the camera's intro lasts as long as the wait before the first stage ---
  float cameraIntroClipLength = 2.0f;
  float cameraClipLength = 1.0f;
  float patientClipLength = 1.0f;
  float breatheClipLength = 2.0f;
  float doctorClipLength = 2.0f;
  float objectOutClipLength = 0.5f;
  float indicatorPulseLength = 0.8f;

  using Part = MRIMachineScripts::BodyPart;
  std::vector<MRIBodyPart> bodyParts{{Part::Head, {0.0f, 1.8f, -0.3f}},
                                     {Part::LeftArm, {-1.1f, 0.6f, -0.3f}},
                                     {Part::RightArm, {1.1f, 0.6f, -0.3f}},
                                     {Part::LeftLeg, {-0.4f, -1.8f, -0.3f}},
                                     {Part::RightLeg, {0.4f, -1.8f, -0.3f}}};

  // --- the level entries, one per variant of the level list; every run plays the first ---
  std::vector<MRIMachineLevelSettings> levels{
      {"La",
       {{"Necklace", {0.0f, 1.2f, -0.2f}},
        {"Watch", {-1.0f, 0.0f, -0.2f}},
        {"Belt", {0.0f, -0.4f, -0.2f}},
        {"Ring", {1.0f, -0.1f, -0.2f}},
        {"Earring", {0.35f, 1.9f, -0.2f}}}},
      {"Lb", {{"Glasses", {0.0f, 2.0f, -0.2f}}, {"Keys", {0.6f, -0.8f, -0.2f}}, {"Bracelet", {-1.0f, 0.1f, -0.2f}}}},
      {"Lc",
       {{"Chain", {0.0f, 1.1f, -0.2f}},
        {"Coin", {-0.5f, -0.6f, -0.2f}},
        {"Phone", {0.7f, -0.5f, -0.2f}},
        {"Hairpin", {-0.2f, 2.1f, -0.2f}}}},
  };
};

}  // namespace MiniGames::MRIMachine_Minigame
