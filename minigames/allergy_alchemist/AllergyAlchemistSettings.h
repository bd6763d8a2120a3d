#pragma once
// Every tuning value of the AllergyAlchemist scene in one place: the stage
// flow's delays, the pipette and its routines, the vials, the second dropper,
// the doctor's hand, the drops and the layout. Components that own tuning carry
// it as their settings struct, assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/ToolSlide.h"
#include "platform/engine/Math.h"

namespace MiniGames::AllergyAlchemist_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace AllergyAlchemistNames {
inline constexpr std::string_view Root = "AllergyAlchemist";
inline constexpr std::string_view Camera = "AllergyAlchemistCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Pipette = "Pipette";  // the pipette's tip
inline constexpr std::string_view PipetteLiquid = "PipetteLiquid";
inline constexpr std::string_view PipettePump = "PipettePump";
// "SourceVial0", "SourceVial1", "SourceVial2"; the mixing vial is "MixingVial".
inline constexpr std::string_view SourceVialPrefix = "SourceVial";
inline constexpr std::string_view MixingVial = "MixingVial";
inline constexpr std::string_view VialMouth = "Mouth";  // the top of each vial
inline constexpr std::string_view SecondDropper = "SecondDropper";
inline constexpr std::string_view SecondDropperTip = "SecondDropperTip";
inline constexpr std::string_view DoctorHand = "DoctorHand";
inline constexpr std::string_view Painter = "Painter";
inline constexpr std::string_view ManBack = "ManBack";
inline constexpr std::string_view Drop = "MedicineDrop";
}  // namespace AllergyAlchemistNames

namespace AllergyAlchemistScripts {

struct GameplaySettings {
  float _enterWaitTime = 1.0f;  // from the camera's start to the pipette
  float _pipetteStartDelay = 0.01f;
  float _droppingStartDelay = 0.5f;  // from the mixture to the second dropper
  float _dropperInitDelay = 0.65f;   // from the second dropper shown to its control
  float _spreadingStartDelay = 0.2f;
  int _stageScore = 50;
  // The back's coloured layer fades to this alpha in this colour.
  float _fadeFrom = 1.0f;
  float _fadeTo = 56.0f / 255.0f;
  float _fadeTime = 2.0f;
  engine::Color _fadeColor{214.0f / 255.0f, 148.0f / 255.0f, 116.0f / 255.0f, 1.0f};
  float _finishHapticWait = 2.0f;  // from the fade's start
  float _finishWait = 2.1f;        // from the end animations
  float _endWitDelay = 0.01f;
};

struct VialSettings {
  float _lidCloseDelay = 1.65f;  // a sucked vial closes its lid this long after
};

// The pipette's trigger and the routines it runs at a vial.
struct LiquidDropperSettings {
  float _moveToTopOfVialTime = 0.3f;
  float _moveDownTime = 0.3f;
  float _moveUpTime = 0.3f;
  float _suckTime = 0.6f;
  float _suckDownY = -0.345f;  // local y inside a source vial
  float _suckUpY = 0.46f;
  float _fillDownY = -0.97f;  // local y inside the mixing vial
  float _fillUpY = 0.4f;
  float _pumpReleaseFactor = 5.0f;  // × _moveToTopOfVialTime after a fill
  float _pumpSqueezed = 100.0f;     // blend shape 0 of the pump
  float _hapticIntensity = 0.2f;
  float _hapticSharpness = 1.0f;
  float _mixLerpTime = 1.0f;
};

struct PipetteSettings {
  float _disposeX = -2.0f;
  float _disposeTime = 0.3f;
  // Full: in front of the vials; empty: behind, over the source vials.
  float _frontYMin = -0.44f;
  float _frontYMax = 0.2f;
  float _frontZ = -0.44f;
  float _backYMin = 0.26f;
  float _backYMax = 0.46f;
  float _backZ = 0.0f;
};

struct SecondDropperSettings {
  float _disposeX = 4.0f;
  float _disposeTime = 0.3f;
  float _transientIntensity = 0.3f;
  float _transientSharpness = 0.3f;
  float _fullBlendShape = 100.0f;
};

struct DoctorHandSettings {
  float _paintTreshold = 560.0f;  // changed texels of the back
  float _finishDelay = 0.1f;
  float _disposeX = 2.0f;
  float _disposeTime = 0.3f;
};

struct DropEffectSettings {
  float _secondPhaseDelay = 1.0f;  // from the first drop to the hand's entry counting
};

struct DroppingMedicineSettings {
  float _scaleInSpeed = 0.15f;  // seconds
  float _scaleOutSpeed = 0.2f;
  engine::Vector3 _dropScale{0.32f, 0.395f, 0.32f};
};

// The scene's source of falling drops: while the second dropper's particles show.
struct DropEmitterSettings {
  float _interval = 0.12f;  // seconds between drops
};

}  // namespace AllergyAlchemistScripts

struct AllergyAlchemistLevel {
  std::string id;  // the level identifier; every level plays the same scene
};

struct AllergyAlchemistSettings {
  // The level index is not used: every level plays the same scene.
  static constexpr bool kOneSceneForAllVariants = true;
  int endGameScore = 100;

  // --- layout. World units: the camera looks along +z at the table and the patient's back. ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -4.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  Common::TouchAreaSettings touchArea{.distance = 2.0f, .size = {8.0f, 8.0f, 0.05f}, .layer = 9, .multiTouch = false};
  float clipLength = 1.0f;  // every animator clip of the scene

  // The table: the pipette's controller comes in from the left to x 0 of it.
  engine::Vector3 tablePosition{0.0f, -1.1f, 0.0f};
  float pipetteEnterFromX = -3.0f;
  Common::ToolSlide pipetteEntrance{Common::ToolSlide::Axis::X, true, 0.0f, 0.2f, 0.0f, engine::EaseType::Linear};
  engine::Vector3 pipetteRest{0.0f, 0.46f, 0.0f};  // local to its controller, over the back row
  float pipetteTipRadius = 0.04f;
  // About one to one with the finger at the table's depth.
  Common::DragToolSettings pipetteDrag{._sensitivity = 10.0f,
                                       ._stepSize = 0.0024f,
                                       ._xMin = -0.8f,
                                       ._xMax = 0.8f,
                                       ._yMin = 0.26f,
                                       ._yMax = 0.46f,
                                       ._zMin = 0.0f,
                                       ._zMax = 0.0f,
                                       ._rotateAmount = 20.0f,
                                       ._rotateXTweak = 0.0f,
                                       ._rotateYTweak = 0.0f,
                                       ._rotateZTweak = 0.0f};
  // Source vials stand in the back row (z 0), the mixing vial in front (z -0.44); positions on the table.
  std::vector<engine::Vector3> sourceVials{{-0.6f, 0.0f, 0.0f}, {-0.2f, 0.0f, 0.0f}, {0.2f, 0.0f, 0.0f}};
  engine::Vector3 mixingVial{0.6f, -0.6f, -0.44f};
  engine::Vector3 vialSize{0.24f, 0.6f, 0.24f};  // the collider; its top is the mouth
  // Entry i is the colour of source vial i; entry 3 the finished mixture.
  std::vector<engine::Color> colors{
      {0.25f, 0.45f, 0.9f, 1.0f}, {0.95f, 0.85f, 0.2f, 1.0f}, {0.85f, 0.2f, 0.25f, 1.0f}, {0.95f, 0.55f, 0.2f, 1.0f}};
  engine::Color emptyVialColor{1.0f, 1.0f, 1.0f, 0.0f};

  // The patient's back, facing the camera; its texture is painted by the hand.
  engine::Vector3 backPosition{0.0f, 0.85f, 1.0f};
  engine::Vector2 backSize{1.6f, 1.2f};
  int backTexels = 32;            // along each side
  float backTriggerDepth = 0.6f;  // the trigger reaches this far in front of the back
  engine::Color backLayerColor{0.85f, 0.3f, 0.3f, 1.0f};
  engine::Color medicineColor{0.95f, 0.95f, 0.85f, 1.0f};

  // The second dropper comes in over the back's left shoulder and is squeezed rightwards.
  engine::Vector3 secondDropperPosition{0.0f, 1.6f, 0.8f};
  float secondDropperEnterFromX = -3.0f;
  Common::ToolSlide secondDropperEntrance{Common::ToolSlide::Axis::X, true, -0.339f, 1.0f, 0.0f,
                                          engine::EaseType::Linear};
  Common::DragToolSettings secondDropperDrag{._sensitivity = 10.0f,
                                             ._stepSize = 0.0024f,
                                             ._xMin = 0.0f,
                                             ._xMax = 0.7f,
                                             ._yMin = -0.05f,
                                             ._yMax = 0.05f,
                                             ._zMin = -0.05f,
                                             ._zMax = 0.05f,
                                             ._rotateAmount = 10.0f,
                                             ._rotateXTweak = 0.0f,
                                             ._rotateYTweak = 0.0f,
                                             ._rotateZTweak = 0.0f};
  float dropRadius = 0.12f;  // before the drop's scale

  // The doctor's hand rubs in front of the back.
  engine::Vector3 handPosition{0.0f, 0.85f, 0.9f};
  float handEnterFromX = 3.0f;
  Common::ToolSlide handEntrance{Common::ToolSlide::Axis::X, true, 0.0f, 1.0f, 0.0f, engine::EaseType::Linear};
  float handColliderRadius = 0.1f;
  float brushRadius = 0.12f;
  float brushReach = 0.2f;
  Common::DragToolSettings handDrag{._sensitivity = 10.0f,
                                    ._stepSize = 0.0024f,
                                    ._xMin = -0.8f,
                                    ._xMax = 0.8f,
                                    ._yMin = -0.6f,
                                    ._yMax = 0.6f,
                                    ._zMin = -0.05f,
                                    ._zMax = 0.05f,
                                    ._rotateAmount = 15.0f,
                                    ._rotateXTweak = 0.0f,
                                    ._rotateYTweak = 0.0f,
                                    ._rotateZTweak = 0.0f};

  AllergyAlchemistScripts::GameplaySettings flow{};
  AllergyAlchemistScripts::VialSettings vial{};
  AllergyAlchemistScripts::LiquidDropperSettings dropper{};
  AllergyAlchemistScripts::PipetteSettings pipette{};
  AllergyAlchemistScripts::SecondDropperSettings secondDropper{};
  AllergyAlchemistScripts::DoctorHandSettings hand{};
  AllergyAlchemistScripts::DropEffectSettings dropEffect{};
  AllergyAlchemistScripts::DroppingMedicineSettings drop{};
  AllergyAlchemistScripts::DropEmitterSettings dropEmitter{};

  std::vector<AllergyAlchemistLevel> levels{{"AEa"}, {"AEb"}, {"AEc"}};
};

}  // namespace MiniGames::AllergyAlchemist_Minigame
