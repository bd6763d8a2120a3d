#pragma once
// Every value of the microscope scene in one place: the stages and their
// bacteria, the boss with its hit points and healing, the animations, the
// layout and the level entries.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/microscope_tap/Bacterium.h"
#include "minigames/microscope_tap/BacteriumStageController.h"
#include "minigames/microscope_tap/BossBacterium.h"
#include "platform/engine/Math.h"

namespace MiniGames::MicroscopeTap_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace MicroscopeTapNames {
inline constexpr std::string_view Root = "MicroscopeTap";
inline constexpr std::string_view Camera = "MicroscopeTapCamera";
inline constexpr std::string_view StagePrefix = "Stage_";          // Stage_0, Stage_1, ...
inline constexpr std::string_view BacteriumPrefix = "Bacterium_";  // under its stage
inline constexpr std::string_view Body = "Body";                   // the scaled, animated look of a bacterium
inline constexpr std::string_view Boss = "BossBacterium";
inline constexpr std::string_view BossBody = "BossBody";
inline constexpr std::string_view HitPointPrefix = "BossHitPoint_";
inline constexpr std::string_view HealthBar = "BossHealthBar";
}  // namespace MicroscopeTapNames

struct MicroscopeBacterium {
  engine::Vector3 position{0.0f, 0.0f, 0.0f};  // in its stage
  MicroscopeTapScripts::BacteriumSettings settings{};
};

struct MicroscopeStage {
  std::vector<MicroscopeBacterium> bacteria;
  MicroscopeTapScripts::BacteriumStageSettings settings{};
};

struct MicroscopeTapLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct MicroscopeTapSettings {
  // --- layout. World units: the slide lies in the plane z = 0, the camera looks along +z. ---
  static constexpr int TapLayer = 10;
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -6.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << TapLayer};
  engine::Vector3 slidePosition{0.0f, 0.0f, 0.3f};
  engine::Vector3 slideScale{4.0f, 4.0f, 0.05f};

  engine::Vector3 bacteriumTapSize{0.5f, 0.5f, 0.2f};
  engine::Color infectedColor{0.45f, 0.8f, 0.2f, 1.0f};
  engine::Color healthyColor{0.55f, 0.75f, 0.95f, 1.0f};
  float bacteriumDestroyClipLength = 0.4f;

  using B = MicroscopeBacterium;
  using Healthy = MicroscopeTapScripts::BacteriumSettings;
  std::vector<MicroscopeStage> stages{
      {{B{{-1.0f, 1.2f, 0.0f}}, B{{0.6f, 1.5f, 0.0f}}, B{{1.1f, 0.2f, 0.0f}}, B{{-0.6f, -0.3f, 0.0f}},
        B{{0.3f, -1.2f, 0.0f}}, B{{-1.2f, -1.5f, 0.0f}, Healthy{._isInfected = false}}}},
      {{B{{-0.9f, 1.0f, 0.0f}}, B{{0.9f, 1.1f, 0.0f}}, B{{0.0f, 0.0f, 0.0f}}, B{{-1.0f, -1.2f, 0.0f}},
        B{{1.0f, -0.9f, 0.0f}, Healthy{._isAdditional = true}},
        B{{0.0f, 1.8f, 0.0f}, Healthy{._isAdditional = true, .additionalSpawnDelay = 1.0f}},
        B{{0.5f, -1.8f, 0.0f}, Healthy{._isInfected = false}}}},
  };

  // The boss comes after the last stage, with the hit points on its body.
  engine::Vector3 bossPosition{0.0f, 0.3f, 0.0f};
  engine::Vector3 bossScale{1.5f, 1.5f, 1.5f};
  std::vector<engine::Vector3> hitPoints{
      {-0.5f, 0.6f, -0.3f}, {0.5f, 0.6f, -0.3f}, {-0.4f, -0.3f, -0.3f}, {0.45f, -0.35f, -0.3f}};
  engine::Vector3 hitPointSize{0.4f, 0.4f, 0.2f};
  MicroscopeTapScripts::BossBacteriumSettings boss{._health = 100.0f, ._healBossPerSec = 5.0f};
  float bossHitClipLength = 0.2f;
  float bossDestroyClipLength = 0.6f;

  int endGameScore = 100;

  std::vector<MicroscopeTapLevelSettings> levels{{"ADa"}, {"ADb"}, {"ADc"}};
};

}  // namespace MiniGames::MicroscopeTap_Minigame
