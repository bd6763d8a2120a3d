#pragma once
// Every tuning value of the sunburn treatment in one place: the patient with
// its burn, bar and water drops, the three tools, the stage bar and the camera.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/ManagerStyles.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::SunBurn_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace SunBurnNames {
inline constexpr std::string_view Root = "SunBurn";
inline constexpr std::string_view Camera = "SunBurnCamera";
inline constexpr std::string_view Canvas = "SunBurnCanvas";
inline constexpr std::string_view TouchArea = "SunBurnTouchArea";
inline constexpr std::string_view StageBar = "StageBar";
inline constexpr std::string_view StageBarSegment = "StageBarSegment";  // StageBarSegment0, 1, 2
inline constexpr std::string_view Patient = "SunBurnPatient";
inline constexpr std::string_view Burn = "Burn";  // the red skin the bandage covers
inline constexpr std::string_view Wound = "WoundTrigger";
inline constexpr std::string_view WaterBlob = "WaterBlob";  // WaterBlob0, 1, ...
inline constexpr std::string_view PatientBar = "PatientBar";
inline constexpr std::string_view Compress = "Compress";
inline constexpr std::string_view CompressPad = "CompressPad";
inline constexpr std::string_view Salve = "SalveTube";
inline constexpr std::string_view Bandage = "Bandage";
inline constexpr std::string_view BandageRoll = "BandageRoll";
inline constexpr std::string_view BandagePainter = "BandagePainter";
}  // namespace SunBurnNames

namespace SunBurnScripts {

struct SunBurnToolSettings {
  engine::Vector3 _startPosition{0.0f, 0.0f, 0.0f};  // where the tool moves in
  float _initTime = 0.25f;                           // move-in and move-out
};

struct SunBurnCompressSettings {
  float _xMinClamp = -0.8f;  // local x
  float _xMaxClamp = 0.8f;
  float _rotateMaxClamp = 15.0f;  // tilt about x, degrees
  float _rotateMinClamp = -15.0f;
  engine::Vector3 _startRotation{0.0f, 0.0f, 0.0f};
  float _moveStepValue = 0.01f;
  float _rotateStepValue = 0.1f;
  float _dampenFactor = 10.0f;
  float _usePosition = 0.95f;   // pad's local y when pressed: on the skin
  float _unUsePosition = 0.2f;  // lifted
  float _readyTime = 0.25f;     // press and lift
  float _defaultShape = 50.0f;
  float _targetShape = 100.0f;
  float _shapeChangeTime = 0.15f;
};

struct SunBurnSalveSettings {
  float _dampenFactor = 10.0f;
  float _xMinClamp = -0.5f;
  float _xMaxClamp = 0.5f;
  float _targetAngle = 30.0f;  // not used
  float _stepValue = 0.01f;
  float _pumpInterval = 0.1f;  // not used
  float vibrationInterval = 0.15f;
};

struct SunBurnBandageSettings {
  float _stepValue = 0.01f;
  float _dampenFactor = 10.0f;
  float _rotateSpeed = 1.2f;
  float _moveSpeed = 3.0f;
  float _xMinClamp = 0.0f;  // world x; the template sets them around the burn
  float _xMaxClamp = 0.0f;
  float _yMinClamp = 0.0f;  // not used
  float _yMaxClamp = 0.0f;
  float _maxDeltaValue = 30.0f;
};

struct SunBurnWoundedSettings {
  float _totalCompressTime = 2.0f;  // seconds of pressing a full bar takes
  float _totalSalveCount = 2.0f;    // seconds of squeezing a full bar takes
};

struct SunBurnLevelSettings {
  float _waitStartAnim = 1.0f;
  float _stageWait = 0.3f;
};

}  // namespace SunBurnScripts

struct SunBurnLevelLayout {
  std::string id;
};

struct SunBurnSettings {
  int endGameScore = 100;
  float finishDelay = 1.5f;
  int stageScore = 50;
  float finishAnimDelay = 0.2f;

  // --- layout. World units: the burn lies at `burn` in the x-y plane; the camera looks along +z. ---
  engine::Vector3 burn{30.0f, 0.0f, 0.0f};
  Common::GameCameraSettings camera{.position = {30.0f, 0.0f, -4.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 12};
  Common::TouchAreaSettings touchArea{.distance = 3.5f, .size = {9.0f, 9.0f, 0.05f}, .layer = 12, .multiTouch = false};
  float clipLength = 1.0f;

  // The burn: a painted surface the bandage covers, and the trigger the compress presses into.
  engine::Vector2 burnSize{1.6f, 0.5f};
  int burnTexelsX = 32;
  int burnTexelsY = 10;
  engine::Color burnColor{0.9f, 0.25f, 0.2f, 1.0f};
  engine::Color bandageColor{0.97f, 0.95f, 0.9f, 1.0f};
  float bandagePaintValue = 272.0f;  // of 320 texels
  float brushRadius = 0.3f;          // covers the burn's height in one pass
  float brushReach = 0.2f;
  engine::Vector3 woundSize{1.0f, 0.5f, 0.2f};
  std::vector<engine::Vector3> waterBlobs{{-0.5f, 0.1f, -0.03f}, {0.0f, -0.1f, -0.03f}, {0.5f, 0.05f, -0.03f}};
  float waterBlobScale = 0.12f;
  // The patient's bar, over the burn.
  engine::Vector3 patientBarOffset{0.0f, 0.9f, -0.1f};
  float patientBarScale = 25.0f;
  float patientBarSeconds = 0.15f;
  float patientBarUnit = 0.04f;  // the bar's sprite size at scale 1
  SunBurnScripts::SunBurnWoundedSettings wounded{};

  // The compress waits left of the view; its rig turns its local y towards the skin.
  engine::Vector3 compressOut{26.0f, 0.0f, -1.0f};
  engine::Vector3 compressIn{29.3f, -0.2f, -1.0f};  // beside the wound
  engine::Vector3 compressRigAngles{90.0f, 0.0f, 0.0f};
  engine::Vector3 padSize{0.3f, 0.15f, 0.3f};
  float compressInitTime = 0.25f;
  SunBurnScripts::SunBurnCompressSettings compress{};

  // The salve tube waits right of the view and works over the burn.
  engine::Vector3 salveOut{34.0f, 0.4f, -0.6f};
  engine::Vector3 salveIn{30.0f, 0.4f, -0.6f};
  float salveInitTime = 0.25f;
  float squeezeEventAt = 0.3f;  // share of the squeeze clip where the salve flows
  SunBurnScripts::SunBurnSalveSettings salve{._xMinClamp = 29.5f, ._xMaxClamp = 30.5f};  // world x

  // The bandage waits below the view and rolls across the burn at its height.
  engine::Vector3 bandageOut{30.0f, -3.0f, -0.1f};
  engine::Vector3 bandageIn{29.0f, 0.0f, -0.1f};
  float bandageInitTime = 0.25f;
  float bandageReach = 0.9f;  // either side of the burn's middle
  SunBurnScripts::SunBurnBandageSettings bandage{};

  SunBurnScripts::SunBurnLevelSettings level{};
  // The stage bar on the game's canvas: one segment a stage.
  int stageBarSegments = 3;
  engine::Vector2 stageBarSize{600.0f, 40.0f};
  float stageBarTop = 260.0f;  // pixels below the top edge

  std::vector<SunBurnLevelLayout> levels{{"Fa"}};
};

}  // namespace MiniGames::SunBurn_Minigame
