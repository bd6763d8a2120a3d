#pragma once
// Every tuning value of the FixMyVaricosis scene in one place: the flow, both
// shavers and the needle, the hairs, the veins and the layout. Components that
// own tuning carry it as their settings struct, assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/fix_my_varicosis/Controller.h"
#include "minigames/fix_my_varicosis/NeedleController.h"
#include "minigames/fix_my_varicosis/ShaverController.h"
#include "minigames/fix_my_varicosis/ToolMovement.h"
#include "minigames/fix_my_varicosis/Vein.h"
#include "platform/engine/Math.h"

namespace MiniGames::FixMyVaricosis_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace FixMyVaricosisNames {
inline constexpr std::string_view Root = "FixMyVaricosis";
inline constexpr std::string_view Camera = "FixMyVaricosisCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Leg = "PatientLeg";
inline constexpr std::string_view Hairs = "Hairs";  // each child a hair, its "HairTrigger" on while uncut
inline constexpr std::string_view HairTrigger = "HairTrigger";
inline constexpr std::string_view StandardShaverModel = "StandardShaverModel";
inline constexpr std::string_view RewardedShaverModel = "RewardedShaverModel";
inline constexpr std::string_view ShaverBlade = "ShaverBlade";  // under each shaver model
inline constexpr std::string_view NeedleModel = "NeedleModel";
inline constexpr std::string_view NeedleTip = "NeedleTip";
inline constexpr std::string_view Veins = "Veins";  // each child a vein with its "VeinHighlight"
inline constexpr std::string_view VeinHighlight = "VeinHighlight";
}  // namespace FixMyVaricosisNames

struct FixMyVaricosisLevel {
  std::string id;  // the level identifier; every level plays the same scene
};

struct FixMyVaricosisVein {
  std::vector<engine::Vector3> points;  // the path, world (the veins' parent sits at the origin)
};

struct FixMyVaricosisSettings {
  // The level index is not used: every level plays the same scene.
  static constexpr bool kOneSceneForAllVariants = true;
  int endGameScore = 100;

  FixMyVaricosisScripts::ControllerSettings controller{};
  FixMyVaricosisScripts::ShaverSettings shaver{};
  FixMyVaricosisScripts::NeedleSettings needle{};
  FixMyVaricosisScripts::VeinSettings vein{};
  // About one to one with the finger on the leg; the tools stay on the leg.
  FixMyVaricosisScripts::ToolMovementSettings shaverMovement{._xStepSize = 0.0048f,
                                                             ._yStepSize = 0.0048f,
                                                             ._xMin = -1.2f,
                                                             ._xMax = 1.2f,
                                                             ._yMin = -3.0f,
                                                             ._yMax = 3.0f,
                                                             ._smoothSpeed = 10.0f};
  FixMyVaricosisScripts::ToolMovementSettings needleMovement = shaverMovement;

  // --- the layout (world units; the leg lies at z 0, the camera looks along +z) ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -8.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 8};
  Common::TouchAreaSettings touchArea{.distance = 3.0f, .size = {12.0f, 12.0f, 0.05f}, .layer = 8};
  // The tools move in a plane just in front of the leg.
  engine::Vector3 toolsPosition{0.0f, 0.0f, -0.4f};
  // Where each tool's model starts, as (up, depth, right) in the tools' plane.
  engine::Vector3 shaverStart{-2.5f, 0.0f, 0.0f};
  engine::Vector3 needleStart{-2.5f, 0.0f, 1.5f};
  // The blade, as (height, depth, width): one column of hairs at a time.
  engine::Vector3 bladeSize{0.12f, 0.6f, 0.5f};
  float needleTipRadius = 0.08f;

  std::vector<engine::Vector3> hairPositions{
      {-0.45f, -1.6f, 0.0f}, {-0.45f, -0.8f, 0.0f}, {-0.45f, 0.0f, 0.0f}, {-0.45f, 0.8f, 0.0f}, {-0.45f, 1.6f, 0.0f},
      {0.45f, -1.6f, 0.0f},  {0.45f, -0.8f, 0.0f},  {0.45f, 0.0f, 0.0f},  {0.45f, 0.8f, 0.0f},  {0.45f, 1.6f, 0.0f}};
  engine::Vector3 hairSize{0.2f, 0.2f, 1.0f};

  std::vector<FixMyVaricosisVein> veins{
      {{{-0.6f, -2.2f, -0.05f}, {-0.4f, -1.4f, -0.05f}, {-0.7f, -0.6f, -0.05f}}},
      {{{0.5f, -1.8f, -0.05f}, {0.7f, -1.0f, -0.05f}, {0.4f, -0.2f, -0.05f}}},
      {{{-0.5f, 0.2f, -0.05f}, {-0.3f, 1.0f, -0.05f}, {-0.6f, 1.8f, -0.05f}}},
      {{{0.6f, 0.6f, -0.05f}, {0.4f, 1.4f, -0.05f}, {0.7f, 2.2f, -0.05f}}},
  };
  float veinRadius = 0.06f;
  // The highlight and the needle's way in sit halfway along each vein.
  double puncturePercent = 0.5;
  engine::Vector3 highlightScale{0.35f, 0.35f, 0.05f};
  engine::Vector3 punctureSize{0.3f, 0.3f, 1.0f};

  // --- clips (seconds) ---
  float finishClipLength = 1.5f;
  float toolClipLength = 0.3f;
  float shaveClipLength = 0.4f;

  std::vector<FixMyVaricosisLevel> levels{{"Ha"}, {"Hb"}, {"Hc"}};
};

}  // namespace MiniGames::FixMyVaricosis_Minigame
