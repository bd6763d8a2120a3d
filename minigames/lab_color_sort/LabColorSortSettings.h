#pragma once
// Every tuning value of the LabColorSort scene in one place: the tubes' moves,
// the liquid model's curves and arrays, the layout, the palette and the three
// level set-ups. Components that own tuning carry it as their settings struct,
// assigned here whole.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"
#include "platform/tween/AnimationCurve.h"

namespace MiniGames::LabColorSort_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace LabColorSortNames {
inline constexpr std::string_view Root = "LabColorSort";
inline constexpr std::string_view Camera = "LabColorSortCamera";
inline constexpr std::string_view Levels = "Levels";
// "Tube0", "Tube1", ... in each level, left to right.
inline constexpr std::string_view TubePrefix = "Tube";
inline constexpr std::string_view Lip = "Lip";
inline constexpr std::string_view Stream = "Stream";
inline constexpr std::string_view PourPlace = "PourPlace";
inline constexpr std::string_view TutorialHand = "TutorialHand";
}  // namespace LabColorSortNames

namespace LabColorSortScripts {

// The liquid's material: layer colours from the bottom, surface tilt and height.
namespace LiquidProperties {
inline constexpr std::array<std::string_view, 4> Colors{"_Color", "_Color2", "_Color3", "_Color4"};
inline constexpr std::string_view Rotator = "_Rotator";
inline constexpr std::string_view Clipper = "_Clipper";
}  // namespace LiquidProperties

inline constexpr int MaxLayers = 4;

struct ColorSortTubeControllerSettings {
  float _selectedPositionY = 0.3f;  // local height of a lifted tube
  float _selectedMoveTime = 0.25f;
  float _moveTime = 0.4f;  // to and from the pouring place
};

struct ColorSortTubeBehaviourSettings {
  // The liquid height is the tube's filled share; each layer is a quarter.
  std::array<float, MaxLayers + 1> _fillAmounts{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  // With the straight fill curve below, the angle at index i leaves 3 - i layers.
  std::array<float, MaxLayers> _rotationValues{22.5f, 45.0f, 67.5f, 90.0f};
  float timeToRotate = 2.0f;
  float _liquidFlowPos = 1.2f;
  // Tilt angle (degrees) to the surface's counter-tilt, to the pouring tube's
  // liquid height, and to the pour's speed factor (quick until it pours).
  engine::AnimationCurve _rotationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 90.0f, -90.0f);
  engine::AnimationCurve _fillAmountCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 90.0f, 0.0f);
  engine::AnimationCurve _rotationMultiplier = engine::AnimationCurve::Linear(0.0f, 2.0f, 90.0f, 1.0f);
  // The pour's continuous haptic.
  float hapticIntensity = 0.1f;
  float hapticSharpness = 1.0f;
  float hapticSeconds = 99.0f;
  float hapticRise = 0.5f;  // the intensity grows to this share of the tilt
};

struct ColorSortLevelManagerSettings {
  float finishDelay = 1.0f;  // after the last tube is filled, before the manager finishes
};

}  // namespace LabColorSortScripts

// The colours of the liquids.
namespace LabColorSortPalette {
inline constexpr engine::Color Red{0.86f, 0.16f, 0.2f, 1.0f};
inline constexpr engine::Color Green{0.2f, 0.75f, 0.3f, 1.0f};
inline constexpr engine::Color Blue{0.2f, 0.4f, 0.9f, 1.0f};
inline constexpr engine::Color Yellow{0.95f, 0.85f, 0.2f, 1.0f};
}  // namespace LabColorSortPalette

struct LabColorSortLevelSettings {
  std::string id;  // the LevelIDs name it is played for
  int _colorCount = 3;
  bool _isTutorialLevel = false;
  // Each tube's layers from the bottom, at most four; the tubes stand left to right.
  std::vector<std::vector<engine::Color>> tubes;
};

struct LabColorSortSettings {
  int endGameScore = 100;
  float finishDelay = 0.7f;

  // --- layout. World units: the rack stands at z 0, the camera looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.4f, -8.0f},
                                    .fieldOfView = 40.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f};
  float tubeSpacing = 0.5f;
  engine::Vector3 tubeSize{0.3f, 1.0f, 0.3f};
  // The pouring tube's place over a target, from the target: its lip just above the target's mouth.
  engine::Vector3 pourPlace{0.1f, 0.35f, -0.3f};
  engine::Vector3 lip{0.0f, 0.5f, 0.0f};
  float streamWidth = 0.05f;
  engine::Vector3 tutorialHandPosition{0.0f, -1.0f, -0.5f};
  float clipLength = 1.0f;

  LabColorSortScripts::ColorSortTubeControllerSettings tube{};
  LabColorSortScripts::ColorSortTubeBehaviourSettings liquid{};
  LabColorSortScripts::ColorSortLevelManagerSettings level{};

  // --- the level set-ups, one per variant of the level list ---
  std::vector<LabColorSortLevelSettings> levels = [] {
    using namespace LabColorSortPalette;
    return std::vector<LabColorSortLevelSettings>{
        {"ASa", 3, true, {{Red, Red, Red}, {Red}, {Green, Green, Green}, {Green}, {Blue, Blue, Blue}, {Blue}}},
        {"ASb", 3, false, {{Green, Red, Blue, Blue}, {Blue, Green, Green, Green}, {Red, Red, Red, Blue}, {}, {}}},
        {"ASc",
         4,
         false,
         {{Red, Blue, Red, Red},
          {Red, Yellow, Yellow, Blue},
          {Green, Green, Blue, Blue},
          {Green, Green, Yellow, Yellow},
          {},
          {}}},
    };
  }();
};

}  // namespace MiniGames::LabColorSort_Minigame
