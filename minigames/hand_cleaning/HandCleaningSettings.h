#pragma once
// Every tuning value of HandCleaning: each component's own tuning, and the
// scene's layout. World units: the patient's hands lie flat around the origin,
// the camera looks down at them from in front.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/hand_cleaning/HandCleaning_GloveStage.h"
#include "minigames/hand_cleaning/HandCleaning_Hands.h"
#include "minigames/hand_cleaning/HandCleaning_SoapHand.h"
#include "minigames/hand_cleaning/HandCleaning_SoapStage.h"
#include "minigames/hand_cleaning/HandCleaning_TapTap.h"
#include "minigames/hand_cleaning/HandCleaning_WaterStage.h"
#include "platform/engine/Math.h"

namespace MiniGames::HandCleaning {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace HandCleaningNames {
inline constexpr std::string_view Root = "HandCleaning";
inline constexpr std::string_view Camera = "HandCleaningCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Hands = "Hands";
inline constexpr std::string_view HandsDirt = "HandsDirt";
inline constexpr std::string_view LeftFoam = "LeftFoam";
inline constexpr std::string_view RightFoam = "RightFoam";
inline constexpr std::string_view SoapHand = "SoapHand";
inline constexpr std::string_view Soap = "Soap";
inline constexpr std::string_view Dispenser = "SoapDispenser";
inline constexpr std::string_view DirtPrefix = "Dirt";
inline constexpr std::string_view Water = "WaterStream";
inline constexpr std::string_view Gloves = "Gloves";
inline constexpr std::string_view TapBar = "TapBar";
}  // namespace HandCleaningNames

// The game has one level; its id is the one the level list names.
struct HandCleaningLevelSettings {
  std::string id;
};

struct HandCleaningSettings {
  // Above any camera of the main scene (depth 5); touch casts see only layer 8.
  Common::GameCameraSettings camera{.position = {0.0f, 1.2f, -0.8f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 8};
  engine::Vector3 cameraAngles{55.0f, 0.0f, 0.0f};  // looking down at the hands
  Common::TouchAreaSettings touchArea{.distance = 1.0f, .size = {6.0f, 6.0f, 0.02f}, .layer = 8};
  int endGameScore = 0;

  // --- the patient's hands ---
  float handSpacing = 0.18f;  // each hand's centre from the middle
  engine::Vector2 handSize{0.28f, 0.4f};
  int handTexelsX = 14;
  int handTexelsY = 20;
  engine::Color skinColor{0.95f, 0.78f, 0.68f, 1.0f};
  engine::Color grimeColor{0.45f, 0.35f, 0.25f, 1.0f};
  engine::Color foamColor{1.0f, 1.0f, 1.0f, 1.0f};
  float paintHeight = 0.01f;  // the painted textures above the hands
  // Dirt spots as (x, z) on the hands, from the middle.
  std::vector<engine::Vector2> dirtSpots{{-0.24f, 0.12f},  {-0.14f, 0.05f}, {-0.2f, -0.06f}, {-0.12f, -0.14f},
                                         {-0.25f, -0.12f}, {0.24f, 0.12f},  {0.14f, 0.05f},  {0.2f, -0.06f},
                                         {0.12f, -0.14f},  {0.25f, -0.12f}};
  engine::Vector3 dirtSize{0.05f, 0.06f, 0.05f};
  int dirtLayer = 19;

  // --- stage 1: the soap ---
  // The soap hand's place turns a quarter to the left, so its local z runs across the screen.
  engine::Vector3 soapPlaceAngles{0.0f, -90.0f, 0.0f};
  engine::Vector3 soapHandRest{0.1f, 0.25f, 0.3f};
  engine::Vector3 workingPlace{0.0f, 0.06f, 0.0f};
  engine::Vector3 soapSize{0.08f, 0.08f, 0.08f};
  float soapBrushRadius = 0.07f;
  float soapBrushReach = 0.1f;
  engine::Vector3 dispenserPosition{0.45f, 0.1f, 0.35f};
  HandCleaning_SoapHandSettings soapHand{};
  HandCleaning_SoapStageSettings soap{};

  // --- stage 2: the water ---
  engine::Vector3 waterPosition{0.0f, 0.05f, 0.0f};
  float waterRadius = 0.1f;
  float waterReach = 0.1f;
  engine::Vector3 dirtDestroyerSize{0.1f, 0.3f, 0.1f};
  HandCleaning_HandsSettings hands{};
  HandCleaning_WaterStageSettings water{};

  // --- stage 3: the gloves ---
  engine::Vector3 glovesPosition{0.0f, 0.05f, 0.0f};
  engine::Vector3 tapBarPosition{0.0f, 0.35f, 0.2f};
  HandCleaning_GloveStageSettings glove{};
  HandCleaning_TapTapSettings tapTap{};

  std::vector<HandCleaningLevelSettings> levels{{"AFa"}};
};

}  // namespace MiniGames::HandCleaning
