#pragma once
// Every tuning value of the lice scene in one place: the lice, the magnifier
// and the comb with their entrances and exits, the camera and its clamps per
// stage, the bars, the flow's delays, the layout and the level entries.
// Components that own tuning carry it as their settings struct, assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/CameraFollower.h"
#include "minigames/common/DragTool.h"
#include "minigames/common/ProgressBar.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/ToolSlide.h"
#include "minigames/head_louse/CombBehaviour.h"
#include "minigames/head_louse/CombController.h"
#include "minigames/head_louse/CombStageManager.h"
#include "minigames/head_louse/HeadLouseBar.h"
#include "minigames/head_louse/HeadLouseGameplayManager.h"
#include "minigames/head_louse/HeadLouseStageBase.h"
#include "minigames/head_louse/Headlouse.h"
#include "minigames/head_louse/MagnifierBehaviour.h"
#include "minigames/head_louse/MagnifierController.h"
#include "platform/engine/Math.h"
#include "platform/tween/Easing.h"

namespace MiniGames::HeadLouse_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace HeadLouseNames {
inline constexpr std::string_view Root = "HeadLouse";
inline constexpr std::string_view Camera = "HeadLouseCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Head = "PatientHead";
inline constexpr std::string_view Lice = "Lice";
inline constexpr std::string_view LousePrefix = "Louse_";  // Louse_0, ...
inline constexpr std::string_view BigLouse = "BigLouse";
inline constexpr std::string_view SmallLouse = "SmallLouse";
inline constexpr std::string_view Glass = "Glass";
inline constexpr std::string_view GlassParent = "GlassParent";
inline constexpr std::string_view CombPivot = "CombPivot";
inline constexpr std::string_view CombTeeth = "CombTeeth";
inline constexpr std::string_view CombBar = "CombBar";
inline constexpr std::string_view Counter = "HeadLouseBar";
}  // namespace HeadLouseNames

struct HeadLouseLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct HeadLouseSettings {
  // --- layout. World units: the lice lie in the plane z = 0 on the head; the camera looks along -z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, 2.5f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  engine::Vector3 cameraAngles{0.0f, 180.0f, 0.0f};
  Common::TouchAreaSettings touchArea{.distance = 1.5f, .size = {6.0f, 6.0f, 0.05f}, .layer = 9, .multiTouch = false};
  engine::Vector3 headPosition{0.0f, 0.0f, -0.3f};
  float finishClipLength = 1.0f;

  // --- the lice ---
  std::vector<engine::Vector3> lice{{-0.45f, 0.35f, 0.0f}, {0.1f, 0.5f, 0.0f},   {0.5f, 0.25f, 0.0f},
                                    {-0.2f, 0.05f, 0.0f},  {0.35f, -0.2f, 0.0f}, {-0.5f, -0.3f, 0.0f}};
  engine::Vector3 louseSize{0.1f, 0.1f, 0.1f};
  engine::Vector3 smallLouseScale{0.5f, 0.5f, 0.5f};
  HeadLouseScripts::HeadlouseSettings louse{};

  // --- the magnifier: its glass comes in from the left after 3.5 s ---
  float glassStartX = -2.0f;  // in the moving object
  engine::Vector3 glassTriggerSize{0.22f, 0.22f, 1.0f};
  Common::ToolSlide magnifierEntrance{Common::ToolSlide::Axis::X, false, 0.0f, 0.5f, 3.5f, engine::EaseType::OutBack};
  Common::ToolSlide magnifierExit{Common::ToolSlide::Axis::X, false, -2.0f, 1.0f, 0.0f, engine::EaseType::InBack};
  // About one to one with the finger on the head.
  Common::DragToolSettings magnifierDrag{._sensitivity = 10.0f,
                                         ._stepSize = 0.0015f,
                                         ._xMin = -0.7f,
                                         ._xMax = 0.7f,
                                         ._yMin = -0.6f,
                                         ._yMax = 0.6f,
                                         ._rotationValue = {.Max = {.x = 10.0f, .y = 10.0f, .z = 0.0f}, .Min = {}}};
  HeadLouseScripts::MagnifierControllerSettings magnifier{};
  HeadLouseScripts::MagnifierBehaviourSettings glass{};
  HeadLouseScripts::HeadLouseBarSettings counter{};

  // --- the comb: it comes in half a second into its stage and leaves 1.75 s after it ---
  float combStartX = -2.0f;                              // in the moving object
  engine::Vector3 combTeethPosition{0.0f, -0.1f, 0.0f};  // in the comb
  engine::Vector3 combTriggerSize{0.3f, 0.1f, 1.0f};
  engine::Vector3 combBarPosition{0.0f, 0.25f, 0.0f};  // in the pivot
  Common::ToolSlide combEntrance{Common::ToolSlide::Axis::X, false, 0.0f, 1.0f, 0.5f, engine::EaseType::OutBack};
  Common::ToolSlide combExit{Common::ToolSlide::Axis::X, false, -2.0f, 1.0f, 1.75f, engine::EaseType::InBack};
  Common::DragToolSettings combDrag{._sensitivity = 10.0f,
                                    ._stepSize = 0.0015f,
                                    ._xMin = -0.7f,
                                    ._xMax = 0.7f,
                                    ._yMin = -0.6f,
                                    ._yMax = 0.6f,
                                    ._rotationValue = {.Max = {.x = 8.0f, .y = 6.0f, .z = -10.0f}, .Min = {}}};
  HeadLouseScripts::CombControllerSettings comb{};
  HeadLouseScripts::CombBehaviourSettings combTeeth{};
  Common::ProgressBarSettings combBar{
      .showSeconds = 0.25f, .shownScale = {0.03f, 0.03f, 0.03f}, .hideSeconds = 0.2f, .tweenSeconds = 0.2f};
  HeadLouseScripts::CombStageSettings combStage{};

  // --- the camera turns a little with the tool of the stage ---
  Common::CameraFollowerSettings cameraFollow{.FollowSpeed = 5.0f, .FollowMethod = Common::FollowType::Lerp};
  // The camera faces -z: its rotation's y component stays near ±1, so only x is held close.
  HeadLouseScripts::StageCameraClamp magnifierClamp{._xMin = -0.06f, ._xMax = 0.06f, ._yMin = -1.0f, ._yMax = 1.0f};
  HeadLouseScripts::StageCameraClamp combClamp{._xMin = -0.06f, ._xMax = 0.06f, ._yMin = -1.0f, ._yMax = 1.0f};

  HeadLouseScripts::HeadLouseGameplaySettings flow{};
  int endGameScore = 100;

  std::vector<HeadLouseLevelSettings> levels{{"AGa"}, {"AGb"}, {"AGc"}};
};

}  // namespace MiniGames::HeadLouse_Minigame
