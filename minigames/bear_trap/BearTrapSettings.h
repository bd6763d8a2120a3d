#pragma once
// Every value of the game's scene in one place: the tools' tuning, the layout
// and the level entries.
#include <string>
#include <vector>

#include "minigames/bear_trap/BearTrapResolverController.h"
#include "minigames/bear_trap/BearTrapRollerController.h"
#include "minigames/common/ManagerStyles.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

struct BearTrapJaw {
  Axis axis = Axis::Z;
  float openAngle = 40.0f;  // the upper clamp: reaching it ends the stage
  engine::Vector3 completedRotation{0.0f, 0.0f, 60.0f};
};

struct BearTrapLevel {
  std::string id;  // the level identifier the entry stands for
  float enterAnimWaitTime = 1.0f;
  // World heights of the wounds along the leg; two of them heal the leg.
  std::vector<float> woundHeights;
  BearTrapJaw leftJaw{};
  BearTrapJaw rightJaw{};
  float sockBlendStep = 0.1f;  // sock weight per pixel of upward drag
};

struct BearTrapSettings {
  int endGameScore = 100;
  Common::MiniGameFlags flags{};

  // --- the tools ---
  BearTrapResolverSettings resolver{._angleMaxClamp = 0.0f,
                                    ._angleMinClamp = -50.0f,
                                    ._trapStepValue = 0.05f,
                                    ._armStepValue = 0.1f,
                                    ._resolverStepValue = 2.0f,
                                    ._resolveFinishTime = 0.5f,
                                    ._initPosition = {0.9f, -1.8f, -0.5f},
                                    ._initTime = 0.5f};
  engine::Vector3 resolverOutside{3.5f, -1.8f, -0.5f};
  float screwTurnLimit = 3600.0f;  // the decorative screw turns with the arm up to this
  engine::Vector3 trapPosition{0.0f, -1.8f, -0.3f};
  engine::Vector3 trapOutPosition{0.0f, -6.0f, -0.3f};
  float trapOutTime = 0.6f;

  BearTrapRollerSettings roller{._angleMinClamp = -15.0f,
                                ._angleMaxClamp = 15.0f,
                                ._minYClamp = -2.2f,
                                ._maxYClamp = 2.2f,
                                ._deltaThreshold = 3.0f,
                                ._rotateAmount = 1.5f,
                                ._initPosition = {0.0f, 0.0f, -0.6f},
                                ._initTime = 0.5f};
  engine::Vector3 rollerOutside{3.5f, 0.0f, -0.6f};
  engine::Vector3 rollerSize{1.2f, 0.35f, 1.2f};
  float blendTime = 1.2f;  // seconds for a whole wound
  float woundHealedWeight = 100.0f;
  engine::Vector3 woundSize{1.0f, 0.4f, 1.0f};
  float woundDepth = -0.3f;  // z of the wounds on the leg's front
  engine::Vector3 sockPosition{0.0f, -1.0f, -0.25f};

  // --- the scene ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -8.0f}, .fieldOfView = 60.0f};
  Common::TouchAreaSettings touchArea{};
  float cameraClipLength = 1.0f;
  float legClipLength = 1.0f;
  float tutorialClipLength = 1.0f;

  // --- the level entries, one per variant of the level list ---
  std::vector<BearTrapLevel> levels = {
      {"AJa", 1.0f, {-0.9f, 0.8f}, {}, {Axis::Z, 45.0f, {0.0f, 0.0f, 60.0f}}, 0.1f},
      {"AJb", 1.0f, {-1.2f, 0.2f, 1.4f}, {Axis::Z, 45.0f, {0.0f, 0.0f, 60.0f}}, {}, 0.08f},
      {"AJc",
       0.8f,
       {-1.4f, -0.3f, 1.1f},
       {Axis::Z, 50.0f, {0.0f, 0.0f, 65.0f}},
       {Axis::Z, 50.0f, {0.0f, 0.0f, 65.0f}},
       0.12f},
  };
};

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
