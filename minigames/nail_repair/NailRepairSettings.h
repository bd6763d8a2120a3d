#pragma once
// Every tuning value of the NailRepair scene in one place: the clipper and its
// animation, the nail-edge pieces and the dirt, the drill, the polish brush and
// the nail's paint, the flow's scores and delays, and the layout. Components
// that own tuning carry it as their settings struct, assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/ToolSlide.h"
#include "platform/engine/Math.h"

namespace MiniGames::NailRepair_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace NailRepairNames {
inline constexpr std::string_view Root = "NailRepair";
inline constexpr std::string_view Camera = "NailRepairCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Toe = "Toe";
inline constexpr std::string_view Nail = "Nail";
inline constexpr std::string_view NailEdge = "NailEdge";
inline constexpr std::string_view EdgePiece = "EdgePiece";
inline constexpr std::string_view Clipper = "Clipper";
inline constexpr std::string_view ClipperBlade = "ClipperBlade";
inline constexpr std::string_view Dirt = "Dirt";
inline constexpr std::string_view DirtPieces = "DirtPieces";
inline constexpr std::string_view DirtPiece = "DirtPiece";
inline constexpr std::string_view Drill = "Drill";
inline constexpr std::string_view DrillTip = "DrillTip";
inline constexpr std::string_view DrillParticles = "DrillParticles";
inline constexpr std::string_view Brush = "Brush";
inline constexpr std::string_view BrushTip = "BrushTip";
inline constexpr std::string_view PaintSphere = "PaintSphere";
}  // namespace NailRepairNames

namespace NailRepairScripts {

struct ClipperSettings {
  float EnterSceneSpeed = 1.0f;         // progress per second of the entry; three times this for the exit
  float AnimationEndRate = 1.0f;        // progress at which the clip is done
  float _maximumMovementSpeed = 0.01f;  // largest progress step of one drag event
  float _enterDelay = 1.5f;
  float _enteredAt = 0.159f;       // the entry stops once the progress reaches this
  float _enteredProgress = 0.16f;  // and shows this
  float _exitSpeedFactor = 3.0f;
};

// Where the clipper's blade is at each progress of its clip: in from the left, across the
// nail's edge, out to the right.
struct ClipperPoseSettings {
  struct Key {
    float progress;
    engine::Vector3 localPosition;
  };
  std::vector<Key> _keys{{0.0f, {-0.6f, 0.0f, 0.0f}},
                         {0.16f, {-0.12f, 0.0f, 0.0f}},
                         {0.85f, {0.12f, 0.0f, 0.0f}},
                         {1.0f, {0.6f, 0.0f, 0.0f}}};
};

struct DirtObjectSettings {
  engine::Vector3 randomDirectionsMinimumRange{-1.0f, 0.3f, 0.5f};
  engine::Vector3 randomDirectionsMaximumRange{1.0f, 0.8f, 1.2f};
  float _destroyDelay = 1.5f;
};

struct DrillBehaviourSettings {
  int DirtCount = 8;  // pieces to remove
  float _hapticIntensity = 0.9f;
  float _hapticSharpness = 0.8f;
  float _emissionRate = 7.0f;
  float _emissionSeconds = 0.2f;
};

struct DrillControllerSettings {
  engine::Vector3 _startingPosition{0.0f, -0.101f, 1.55f};  // world
  float _startingSeconds = 1.0f;
  float _disposeDelay = 1.0f;
  engine::Vector3 _exitPosition{3.0f, -0.101f, 1.55f};  // world
  float _exitSeconds = 3.0f;
};

struct BrushBehaviourSettings {
  float _paintTreshold = 60.0f;  // unpolished texels left that count as done
  float _levelEndDelay = 2.0f;
};

struct BrushControllerSettings {
  float _disposedOpacity = 0.2f;
  float _disposedScale = 100.0f;
  engine::Vector3 _exitLocalPosition{2.0f, -0.101f, -0.04f};
  float _exitSeconds = 1.0f;
};

struct NailRepairGameplaySettings {
  int _stageScore = 50;
  float _firstStageDelay = 1.0f;
  float _drillStageDelay = 0.5f;
  float _brushStageDelay = 0.6f;
  float _finishDelay = 2.9f;
  float _finishAnimationDelay = 0.5f;  // then the brush goes and the patient and camera play "Finish"
  float _finishRestSeconds = 2.4f;
};

}  // namespace NailRepairScripts

struct NailRepairLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct NailRepairSettings {
  // --- layout. World units: the camera looks straight down at the toe nail, screen up is +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.9f, 1.55f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  engine::Vector3 cameraAngles{90.0f, 0.0f, 0.0f};
  Common::TouchAreaSettings touchArea{.distance = 0.4f, .size = {2.0f, 2.0f, 0.01f}, .layer = 9, .multiTouch = false};
  float finishClipLength = 1.0f;
  engine::Vector3 toePosition{0.0f, -0.2f, 1.5f};

  // The nail lies flat, facing the camera; its paint is the polish, covered bare at the start.
  engine::Vector3 nailPosition{0.0f, -0.13f, 1.55f};
  engine::Vector3 nailAngles{90.0f, 0.0f, 0.0f};
  engine::Vector2 nailSize{0.2f, 0.24f};
  int nailTexelsX = 20;
  int nailTexelsY = 24;
  float nailThickness = 0.02f;
  engine::Color polishColor{0.85f, 0.1f, 0.3f, 1.0f};
  engine::Color bareNailColor{0.95f, 0.85f, 0.8f, 1.0f};

  // The overgrown edge the clipper cuts, along the nail's front.
  engine::Vector3 edgePosition{0.0f, -0.125f, 1.68f};
  std::vector<float> edgePieceX{-0.08f, -0.04f, 0.0f, 0.04f, 0.08f};
  engine::Vector3 edgePieceSize{0.03f, 0.01f, 0.02f};
  NailRepairScripts::DirtObjectSettings edgePieces{};

  // The clipper waits at the edge; its animation brings the blade in and across.
  engine::Vector3 clipperPosition{0.0f, -0.115f, 1.68f};
  float clipperClipLength = 1.0f;
  engine::Vector3 clipperBladeSize{0.02f, 0.02f, 0.04f};
  NailRepairScripts::ClipperSettings clipper{.AnimationEndRate = 0.85f, ._maximumMovementSpeed = 0.008f};
  NailRepairScripts::ClipperPoseSettings clipperPose{};
  Common::DragToolSettings clipperDrag{._stepSize = 0.0006f,
                                       ._xMin = -0.02f,
                                       ._xMax = 0.02f,
                                       ._yMin = -0.115f,
                                       ._yMax = -0.115f,
                                       ._zMin = 1.67f,
                                       ._zMax = 1.69f};

  // The dirt: one piece until the drill is there, then the separate pieces on the nail.
  engine::Vector3 dirtPosition{0.0f, -0.12f, 1.55f};
  std::vector<engine::Vector2> dirtPieceXZ{{-0.06f, 1.5f}, {-0.02f, 1.5f}, {0.02f, 1.5f}, {0.06f, 1.5f},
                                           {-0.06f, 1.6f}, {-0.02f, 1.6f}, {0.02f, 1.6f}, {0.06f, 1.6f}};
  engine::Vector3 dirtPieceSize{0.025f, 0.01f, 0.025f};
  NailRepairScripts::DirtObjectSettings dirtPieces{};

  // The drill waits off screen to the right, at the working height.
  engine::Vector3 drillPosition{0.6f, -0.101f, 1.55f};
  engine::Vector3 drillTipOffset{0.0f, -0.01f, 0.0f};
  float drillTipRadius = 0.02f;
  NailRepairScripts::DrillBehaviourSettings drill{};
  NailRepairScripts::DrillControllerSettings drillMotion{};
  // About one to one with the finger at the nail's depth.
  Common::DragToolSettings drillDrag{._stepSize = 0.0006f,
                                     ._xMin = -0.11f,
                                     ._xMax = 0.11f,
                                     ._yMin = -0.101f,
                                     ._yMax = -0.101f,
                                     ._zMin = 1.42f,
                                     ._zMax = 1.68f};

  // The brush comes in from the right under a place just behind the nail.
  engine::Vector3 brushPlacePosition{0.0f, 0.0f, 1.59f};
  engine::Vector3 brushLocalPosition{0.6f, -0.101f, -0.04f};
  engine::Vector3 brushTipOffset{0.0f, -0.01f, 0.0f};
  float brushTipRadius = 0.02f;
  float paintRadius = 0.02f;
  float paintReach = 0.03f;
  NailRepairScripts::BrushBehaviourSettings brush{};
  // In from the side: its x to 0 in a second.
  Common::ToolSlide brushEntrance{Common::ToolSlide::Axis::X, false, 0.0f, 1.0f, 0.0f, engine::EaseType::Linear};
  NailRepairScripts::BrushControllerSettings brushMotion{};
  Common::DragToolSettings brushDrag{._stepSize = 0.0006f,
                                     ._xMin = -0.1f,
                                     ._xMax = 0.1f,
                                     ._yMin = -0.101f,
                                     ._yMax = -0.101f,
                                     ._zMin = 1.43f,
                                     ._zMax = 1.67f};

  NailRepairScripts::NailRepairGameplaySettings flow{};
  int endGameScore = 100;

  std::vector<NailRepairLevelSettings> levels{{"Oa"}, {"Ob"}, {"Oc"}};
};

}  // namespace MiniGames::NailRepair_Minigame
