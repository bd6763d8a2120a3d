#pragma once
// Every tuning value of MoneyMagnet: each component's own tuning, and the
// scene's layout. World units: the play field is the plane z = 0 seen from in
// front; the coin waits on the left, a wall stands in the middle, the goal
// (a piggy bank) sits on the right.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/money_magnet/MoneyMagnet_CoinController.h"
#include "minigames/money_magnet/MoneyMagnet_MagnetCollision.h"
#include "minigames/money_magnet/MoneyMagnet_MagnetController.h"
#include "minigames/money_magnet/MoneyMagnet_UIBar.h"
#include "platform/engine/Math.h"

namespace MiniGames::MoneyMagnet {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace MoneyMagnetNames {
inline constexpr std::string_view Root = "MoneyMagnet";
inline constexpr std::string_view Camera = "MoneyMagnetCamera";
inline constexpr std::string_view CameraPivot = "MoneyMagnetCameraPivot";
// The camera rides on the pivot: its path from the root.
inline constexpr std::string_view CameraPath = "MoneyMagnetCameraPivot/MoneyMagnetCamera";
inline constexpr std::string_view TouchArea = "MoneyMagnetTouchArea";
inline constexpr std::string_view Magnet = "Magnet";
inline constexpr std::string_view MagnetBody = "MagnetBody";
inline constexpr std::string_view MagnetTip = "MagnetTip";  // where a held coin hangs
inline constexpr std::string_view MagnetField = "MagnetField";
inline constexpr std::string_view Coin = "MoneyCoin";
inline constexpr std::string_view Wall = "MoneyWall";
inline constexpr std::string_view WallTop = "MoneyWallTop";
inline constexpr std::string_view Goal = "PiggyBank";
inline constexpr std::string_view Man = "MoneyMan";
inline constexpr std::string_view Scenery = "MoneyScenery";
inline constexpr std::string_view DamageBar = "DamageBar";
}  // namespace MoneyMagnetNames

// The game has one level; its id is the one the level list names.
struct MoneyMagnetLevelSettings {
  std::string id;
};

struct MoneyMagnetSettings {
  // Above any camera of the main scene (depth 5); touch casts see only the touch area's layer.
  Common::GameCameraSettings camera{.position = {0.0f, 0.8f, -10.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 8};
  // Close to the camera, far in front of the play field, so the coin never meets it.
  Common::TouchAreaSettings touchArea{.distance = 0.5f, .size = {3.0f, 3.0f, 0.02f}, .layer = 8};
  int endGameScore = 0;

  MoneyMagnet_MagnetControllerSettings magnet{};
  MoneyMagnet_MagnetCollisionSettings field{};
  MoneyMagnet_CoinControllerSettings coin{};
  MoneyMagnet_UIBarSettings bar{};

  engine::Vector3 magnetPosition{0.0f, 2.6f, 0.0f};  // the control object's rest, local to the root
  engine::Vector3 tipOffset{0.0f, -0.75f, 0.0f};     // below the magnet
  engine::Vector3 fieldOffset{0.0f, -0.65f, 0.0f};
  engine::Vector3 fieldSize{0.9f, 0.7f, 1.0f};
  engine::Vector3 coinPosition{-1.8f, -1.9f, 0.0f};
  float coinRadius = 0.3f;
  engine::Vector3 wallPosition{0.0f, -1.1f, 0.0f};
  engine::Vector3 wallSize{0.4f, 3.2f, 1.0f};
  engine::Vector3 goalPosition{1.9f, -2.0f, 0.0f};
  engine::Vector3 goalSize{0.9f, 0.7f, 1.0f};
  engine::Vector3 manPosition{2.6f, 0.5f, 1.0f};
  engine::Vector3 damageBarPosition{0.0f, 4.2f, 0.0f};  // under the camera pivot, so it stays in view

  std::vector<MoneyMagnetLevelSettings> levels{{"Za"}};
};

}  // namespace MiniGames::MoneyMagnet
