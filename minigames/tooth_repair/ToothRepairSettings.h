#pragma once
// Every tuning value of the ToothRepair scene in one place: the flow, the
// implants' drag, the scaler, the brush and the stones, and the layout of both
// set-ups (normal and rewarded). Components that own tuning carry it as their
// settings struct, assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/tooth_repair/Controller.h"
#include "minigames/tooth_repair/DentistBrushController.h"
#include "minigames/tooth_repair/DentistTool.h"
#include "minigames/tooth_repair/ObjectDrag.h"
#include "minigames/tooth_repair/ObjectPlacesController.h"
#include "minigames/tooth_repair/PlaceableObject.h"
#include "minigames/tooth_repair/StoneBehaviour.h"
#include "platform/engine/Math.h"

namespace MiniGames::ToothRepair_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace ToothRepairNames {
inline constexpr std::string_view Root = "ToothRepair";
inline constexpr std::string_view Camera = "ToothRepairCamera";
inline constexpr std::string_view Canvas = "ToothRepairCanvas";
inline constexpr std::string_view TouchArea = "ToolTouchArea";
inline constexpr std::string_view NormalLevel = "NormalLevel";
inline constexpr std::string_view RewardedLevel = "RewardedLevel";
inline constexpr std::string_view Boxer = "Boxer";
inline constexpr std::string_view Tray = "ImplantTray";
inline constexpr std::string_view ImplantPrefix = "Implant_";  // on the tray
inline constexpr std::string_view ImplantTrigger = "ImplantTrigger";
inline constexpr std::string_view PlaceParticle = "PlaceParticle";
inline constexpr std::string_view GapPrefix = "Gap_";  // each with its "Ghost", "FittedTooth" and "GapTrigger"
inline constexpr std::string_view Ghost = "Ghost";
inline constexpr std::string_view FittedTooth = "FittedTooth";
inline constexpr std::string_view GapTrigger = "GapTrigger";
inline constexpr std::string_view ImplantTargetPrefix = "ImplantTarget_";
inline constexpr std::string_view Stones = "Stones";
inline constexpr std::string_view StonePrefix = "Stone_";
inline constexpr std::string_view StainedTeeth = "StainedTeeth";
inline constexpr std::string_view GumUp = "GumUp";
inline constexpr std::string_view GumDown = "GumDown";
inline constexpr std::string_view DiamondPrefix = "Diamond_";
inline constexpr std::string_view Scaler = "Scaler";
inline constexpr std::string_view ScalerModel = "ScalerModel";
inline constexpr std::string_view ScalerTip = "ScalerTip";
inline constexpr std::string_view Brush = "DentBrush";
inline constexpr std::string_view BrushModel = "DentBrushModel";
inline constexpr std::string_view BrushCollider = "DentBrushCollider";
inline constexpr std::string_view BrushSphere = "DentBrushSphere";
}  // namespace ToothRepairNames

struct ToothRepairLevel {
  std::string id;  // the level identifier; the selected rewarded item picks the set-up
};

// A gap and the implant that fits it share a size.
struct ToothRepairGap {
  ToothRepairScripts::ObjectType type;
  float x;  // along the row of gaps
};

struct ToothRepairImplant {
  ToothRepairScripts::ObjectType type;
  float x;  // along the tray, in the tray's space
};

// One set-up: its gaps and implants (the n-th implant of a size flies to the
// n-th gap of that size), its stones and its diamonds.
struct ToothRepairSetUp {
  std::vector<ToothRepairGap> gaps;
  std::vector<ToothRepairImplant> implants;
  std::vector<engine::Vector3> stones;    // world
  std::vector<engine::Vector3> diamonds;  // world; the rewarded set-up only
  engine::Color toothColor;               // the clean tooth material
  engine::Color gumColor;                 // the clean gum material
};

struct ToothRepairSettings {
  int endGameScore = 100;

  ToothRepairScripts::ControllerSettings controller{};
  ToothRepairScripts::ObjectDragSettings implantDrag{};
  ToothRepairScripts::PlaceableObjectSettings implant{};
  float implantTriggerResetTime = 0.2f;
  ToothRepairScripts::StoneSettings stone{};

  Common::DragToolSettings scalerDrag{
      ._stepSize = 0.001f, ._xMin = 1.288f, ._xMax = 1.433f, ._zMin = 5.65f, ._zMax = 5.74f};
  ToothRepairScripts::DentistToolSettings scaler{};
  Common::DragToolSettings brushDrag{
      ._stepSize = 0.001f, ._xMin = 1.76f, ._xMax = 1.98f, ._zMin = 5.62f, ._zMax = 5.67f};
  ToothRepairScripts::DentistToolSettings brush{};
  ToothRepairScripts::DentistBrushSettings brushHead{};

  // --- the layout (world units; the mouth lies in the plane y = 0, the camera looks down on it) ---
  Common::GameCameraSettings camera{.position = {1.0f, 3.7f, 4.6f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 50.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 8};
  engine::Vector3 cameraAngles{90.0f, 0.0f, 0.0f};
  // The tools' touch area, on from the scaler stage.
  Common::TouchAreaSettings touchArea{.distance = 1.0f, .size = {4.0f, 4.0f, 0.05f}, .layer = 8};
  int implantLayer = 8;  // the layer the camera's touch casts see

  engine::Vector3 boxerPosition{1.0f, -0.2f, 5.3f};
  engine::Vector3 trayPosition{0.3f, 0.0f, 3.6f};
  float gapRowZ = 5.0f;
  // Implant sizes across (x) and along (z) the jaw: small, medium, big.
  std::vector<engine::Vector3> implantSizes{{0.1f, 0.05f, 0.12f}, {0.13f, 0.05f, 0.14f}, {0.16f, 0.05f, 0.16f}};
  engine::Vector3 implantTriggerSize{0.03f, 0.1f, 0.03f};
  float gapTriggerHeight = 0.1f;
  engine::Color ghostColor{1.0f, 1.0f, 1.0f, 0.4f};

  engine::Vector3 stainedTeethPosition{1.36f, -0.03f, 5.695f};
  engine::Vector3 stoneSize{0.025f, 0.025f, 0.025f};
  bool stoneUsesGravity = false;  // it flies straight off under the push
  float scalerTipRadius = 0.012f;
  // The scaler rests off stage by its slide to the left of where it works.
  engine::Vector3 scalerWorkPosition{1.36f, 0.0f, 5.69f};
  engine::Vector3 scalerAngles{0.0f, 0.0f, -90.0f};
  engine::Vector3 brushWorkPosition{1.87f, 0.0f, 5.645f};
  float brushColliderRadius = 0.012f;
  float brushClipLength = 0.5f;

  // The gum halves, painted from plaque to clean; each is done at `gumPaintShare` of its texels.
  engine::Vector3 gumUpPosition{1.87f, 0.0f, 5.66f};
  engine::Vector3 gumDownPosition{1.87f, 0.0f, 5.63f};
  engine::Vector3 gumAngles{90.0f, 0.0f, 0.0f};  // the surface's plane onto the mouth's
  engine::Vector2 gumSize{0.2f, 0.02f};
  int gumTexelsX = 20;
  int gumTexelsY = 4;
  float gumPaintShare = 0.8f;
  engine::Color plaqueColor{0.85f, 0.8f, 0.5f, 1.0f};
  engine::Color cleanGumColor{0.95f, 0.55f, 0.6f, 1.0f};
  float brushRadius = 0.012f;
  float brushReach = 0.05f;

  float outroClipLength = 1.0f;
  float trayOutClipLength = 0.5f;
  float placeParticleLifetime = 0.5f;
  float stoneParticleLifetime = 0.5f;

  ToothRepairSetUp normal{.gaps = {{ToothRepairScripts::ObjectType::Tooth1, 0.05f},
                                   {ToothRepairScripts::ObjectType::Tooth2, 0.22f},
                                   {ToothRepairScripts::ObjectType::Tooth3, 0.41f},
                                   {ToothRepairScripts::ObjectType::Tooth1, 0.58f}},
                          .implants = {{ToothRepairScripts::ObjectType::Tooth3, -0.25f},
                                       {ToothRepairScripts::ObjectType::Tooth1, -0.08f},
                                       {ToothRepairScripts::ObjectType::Tooth2, 0.1f},
                                       {ToothRepairScripts::ObjectType::Tooth1, 0.28f}},
                          .stones = {{1.30f, 0.0f, 5.66f}, {1.36f, 0.0f, 5.725f}, {1.42f, 0.0f, 5.665f}},
                          .diamonds = {},
                          .toothColor = {0.97f, 0.97f, 0.95f, 1.0f},
                          .gumColor = {0.95f, 0.55f, 0.6f, 1.0f}};
  ToothRepairSetUp rewarded{
      .gaps = {{ToothRepairScripts::ObjectType::Tooth2, 0.05f},
               {ToothRepairScripts::ObjectType::Tooth1, 0.22f},
               {ToothRepairScripts::ObjectType::Tooth3, 0.41f},
               {ToothRepairScripts::ObjectType::Tooth2, 0.58f}},
      .implants = {{ToothRepairScripts::ObjectType::Tooth1, -0.25f},
                   {ToothRepairScripts::ObjectType::Tooth2, -0.08f},
                   {ToothRepairScripts::ObjectType::Tooth3, 0.1f},
                   {ToothRepairScripts::ObjectType::Tooth2, 0.28f}},
      .stones = {{1.30f, 0.0f, 5.725f}, {1.345f, 0.0f, 5.66f}, {1.39f, 0.0f, 5.73f}, {1.425f, 0.0f, 5.665f}},
      .diamonds = {{0.22f, 0.03f, 5.0f}, {0.41f, 0.03f, 5.0f}},
      .toothColor = {1.0f, 0.92f, 0.6f, 1.0f},
      .gumColor = {0.9f, 0.5f, 0.55f, 1.0f}};

  std::vector<ToothRepairLevel> levels{{"Ua"}};
};

}  // namespace MiniGames::ToothRepair_Minigame
