#pragma once
// Every tuning value of the EyeTest scene in one place: the phoropter and its
// wheels, the hammer, the broken sunglasses, the lens case and the new lenses,
// the camera, the layout and the three level set-ups. Components that own
// tuning carry it as their settings struct, assigned here whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"
#include "platform/tween/Easing.h"

namespace MiniGames::EyeTest_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace EyeTestNames {
inline constexpr std::string_view Root = "EyeTest";
inline constexpr std::string_view Camera = "EyeTestCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Woman = "Woman";
inline constexpr std::string_view WornSunglasses = "WornSunglasses";
inline constexpr std::string_view Phoropter = "Phoropter";
// "LeftShaft" / "RightShaft", with "<Shaft>Lens0".., "<Shaft>RedGlow", "<Shaft>GreenGlow".
inline constexpr std::string_view LeftShaft = "LeftShaft";
inline constexpr std::string_view RightShaft = "RightShaft";
inline constexpr std::string_view BrokenSunglasses = "BrokenSunglasses";
// "Piece0", "Piece1", ... under the broken sunglasses.
inline constexpr std::string_view PiecePrefix = "Piece";
inline constexpr std::string_view Hammer = "Hammer";
inline constexpr std::string_view HammerHead = "HammerHead";
inline constexpr std::string_view Case = "GlassesCase";
// "LeftLens" goes to "LeftLensSlot", "RightLens" to "RightLensSlot".
inline constexpr std::string_view LeftLens = "LeftLens";
inline constexpr std::string_view RightLens = "RightLens";
inline constexpr std::string_view SlotSuffix = "Slot";
}  // namespace EyeTestNames

namespace EyeTestScripts {

// The physics layer of the broken pieces the hammer knocks out.
inline constexpr int BrokenGlassLayer = 10;

struct EyeTestPhoropterSettings {
  engine::EaseType _easeType = engine::EaseType::OutBack;
  int _swipeThreshold = 0;  // pixels of vertical travel per step
  engine::Vector3 _initPosition{0.0f, 0.0f, 0.0f};
  float _initTime = 0.5f;
};

struct EyeTestHammerSettings {
  float _dampenFactor = 10.0f;
  float _stepValue = 0.01f;  // local units per pixel
  float _xMinClamp = 0.0f;
  float _xMaxClamp = 0.0f;
  float _yMinClamp = 0.0f;
  float _yMaxClamp = 0.0f;
  engine::Vector3 _initPosition{0.0f, 0.0f, 0.0f};
  float _initTime = 0.0f;
};

struct EyeTestGlassSettings {
  float _dampenFactor = 10.0f;
  float _stepValue = 0.1f;  // local units per pixel
  float _xMinClamp = 0.0f;  // local x
  float _xMaxClamp = 0.0f;
  float _yMinClamp = 0.0f;  // local z
  float _yMaxClamp = 0.0f;
  float _offsetZ = 0.0f;  // not read
  engine::Vector3 _targetRotation{0.0f, 0.0f, 0.0f};
  float _fitDistance = 0.0f;
};

struct EyeTestCamSettings {
  float _dampenFactor = 10.0f;
};

}  // namespace EyeTestScripts

// One lens wheel of a level: which of its lenses is in front at the start, and which is right.
struct EyeTestWheelLayout {
  int startLens = 0;
  int correctLens = 1;
};

struct EyeTestLevelSettings {
  std::string id;  // the LevelIDs name it is played for
  float enterAnimWaitTime = 1.0f;
  EyeTestWheelLayout left{};  // on its correct lens at the start, the lenses stage ends as the wheels come in
  EyeTestWheelLayout right{};
  // The broken pieces, in the frame's local x-y plane.
  std::vector<engine::Vector2> pieces;
};

struct EyeTestSettings {
  int endGameScore = 100;

  // --- layout. World units: the woman sits at z 0.5, the camera looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -6.0f},
                                    .fieldOfView = 40.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = (1 << 8) | (1 << 11)};
  // Behind the tools and the lenses, so a lens is touched before the area.
  Common::TouchAreaSettings touchArea{.distance = 5.0f, .size = {8.0f, 10.0f, 0.05f}, .layer = 8};
  int lensLayer = 11;
  float clipLength = 1.0f;
  float fovEventTime = 0.05f;  // share of the camera's "Break" clip at which it zooms in
  engine::Vector3 womanPosition{0.0f, -0.4f, 0.5f};
  engine::Vector3 wornSunglassesLocal{0.0f, 0.7f, -0.3f};
  engine::Vector3 chartPosition{0.0f, 1.0f, 3.0f};

  // The phoropter: out of view above until it comes in.
  engine::Vector3 phoropterStart{0.0f, 2.3f, -2.0f};
  EyeTestScripts::EyeTestPhoropterSettings phoropter{._easeType = engine::EaseType::OutBack,
                                                     ._swipeThreshold = 100,
                                                     ._initPosition = {0.0f, 0.0f, -2.0f},
                                                     ._initTime = 0.5f};
  float wheelAngle = 120.0f;  // degrees per step; three lenses a wheel
  int lensesPerWheel = 3;
  float wheelRadius = 0.25f;
  engine::Vector3 leftWheelLocal{-0.4f, -0.1f, 0.0f};
  engine::Vector3 rightWheelLocal{0.4f, -0.1f, 0.0f};
  engine::Vector2 glowSize{0.22f, 0.22f};

  // The broken sunglasses slide in from the left; the hammer from the right.
  engine::Vector3 sunglassesStart{-1.6f, 0.2f, -2.0f};
  engine::Vector3 sunglassesPosition{0.0f, 0.2f, -2.0f};
  float sunglassesTime = 0.5f;
  engine::Vector3 sunglassesOut{0.0f, -1.8f, -2.0f};
  float lensOpening = 0.25f;  // x of each lens's slot in the frame
  engine::Vector3 pieceSize{0.1f, 0.1f, 0.1f};

  engine::Vector3 hammerStart{1.6f, 0.2f, -2.0f};
  EyeTestScripts::EyeTestHammerSettings hammer{._dampenFactor = 10.0f,
                                               ._stepValue = 0.0011f,
                                               ._xMinClamp = -0.45f,
                                               ._xMaxClamp = 0.45f,
                                               ._yMinClamp = -0.35f,
                                               ._yMaxClamp = 0.2f,
                                               ._initPosition = {0.0f, 0.2f, -2.0f},
                                               ._initTime = 0.5f};
  engine::Vector3 hammerLocal{0.42f, -0.3f, 0.0f};  // clear of the pieces on the way in
  engine::Vector3 hammerHeadSize{0.1f, 0.1f, 0.4f};
  float pushTime = 0.6f;
  float fallHeight = -1.2f;  // world y the knocked-out pieces fall to
  engine::Vector3 camHelperPosition{0.0f, 0.1f, -2.0f};
  EyeTestScripts::EyeTestCamSettings cam{};

  // The lens case comes up from below, lying towards the camera.
  engine::Vector3 caseStart{0.0f, -1.8f, -2.05f};
  engine::Vector3 casePosition{0.0f, -0.5f, -2.05f};
  float caseTime = 0.6f;
  engine::Vector3 caseRotation{-90.0f, 0.0f, 0.0f};  // local z points up the screen
  engine::Vector3 lensSize{0.2f, 0.05f, 0.2f};
  EyeTestScripts::EyeTestGlassSettings glass{._dampenFactor = 10.0f,
                                             ._stepValue = 0.0011f,
                                             ._xMinClamp = -0.5f,
                                             ._xMaxClamp = 0.5f,
                                             ._yMinClamp = -0.1f,
                                             ._yMaxClamp = 1.0f,
                                             ._offsetZ = 0.0f,
                                             ._targetRotation = {-75.0f, 0.0f, 0.0f},
                                             ._fitDistance = 0.12f};

  // --- the level set-ups, one per variant of the level list ---
  std::vector<EyeTestLevelSettings> levels = {
      {"Ka", 1.0f, {0, 1}, {1, 2}, {{-0.3f, 0.04f}, {-0.2f, -0.05f}, {0.2f, 0.05f}, {0.3f, -0.04f}}},
      {"Kb",
       1.0f,
       {2, 1},
       {0, 0},
       {{-0.32f, 0.0f}, {-0.25f, 0.07f}, {-0.18f, -0.03f}, {0.18f, 0.03f}, {0.25f, -0.07f}, {0.32f, 0.0f}}},
      {"Kc",
       0.8f,
       {1, 0},
       {2, 1},
       {{-0.32f, 0.05f},
        {-0.3f, -0.06f},
        {-0.2f, 0.06f},
        {-0.18f, -0.05f},
        {0.18f, 0.05f},
        {0.2f, -0.06f},
        {0.3f, 0.06f},
        {0.32f, -0.05f}}},
  };
};

}  // namespace MiniGames::EyeTest_Minigame
