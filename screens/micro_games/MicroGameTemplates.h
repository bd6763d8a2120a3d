#pragma once
// The micro-game templates by address (wheel of fortune, chest room, key
// collection, level-up screen, rewarded object popups, mystery box, customizable
// character popups, progression bar, toolset), the money-bubble overlays and the floating-overlay space the
// UI manager sets up. Every tuning value sits in the settings structs below.
#include <string>
#include <string_view>

#include <vector>

#include "core/microgame/MicroGameOpenCondition.h"
#include "core/ui/OverlayTypes.h"
#include "platform/engine/Math.h"
#include "platform/engine/Prefab.h"
#include "screens/micro_games/level_up/LevelUpSystemDataController.h"

namespace engine {
class AssetRegistry;
class GameObject;
class World;
}  // namespace engine

namespace MiniGameSystem::UI {
class UIManager;
}

namespace MiniGameSystem::UI::Templates {

inline constexpr std::string_view SpinnerAddress = "MicroGames/Spinner";
inline constexpr std::string_view ChestroomAddress = "MicroGames/Chestroom";
inline constexpr std::string_view ChestroomKeySystemAddress = "MicroGames/ChestroomKeySystem";
inline constexpr std::string_view LevelUpSystemAddress = "MicroGames/LevelUpSystem";
inline constexpr std::string_view MysteryBoxAddress = "MicroGames/MysteryBox";
inline constexpr std::string_view ProgressionSystemAddress = "MicroGames/ProgressionSystem";
inline constexpr std::string_view ToolsetAddress = "MicroGames/Toolset";
// "MicroGames/<type name>": where the main scene's template list looks.
std::string MicroGameAddress(GameData::MicroGameTypes type);
std::string RewardedObjectPopupAddress(GameData::MicroGameTypes type);

// Layers of the micro games' tap targets, each seen by its own camera only.
inline constexpr int FloatingOverlayLayer = 12;
inline constexpr int ChestroomLayer = 13;

struct WheelSettings {
  int slicePrizes[6] = {100, 250, 50, 500, 150, 300};
  int megaSlicePrizes[6] = {1000, 400, 600, 800, 700, 900};
  float sliceRadius = 2.0f;
  engine::Vector3 cameraPosition{0.0f, 0.0f, -14.0f};
};

struct ChestroomSettings {
  // More key chests than the three keys and the three extra ones.
  int keyChests = 7;
  int places = 8;  // the key chests and the mega chest
  float placeSpacing = 2.5f;
  float openClip = 0.6f;  // seconds until "Opened"
  engine::Vector3 cameraPosition{0.0f, 0.0f, -12.0f};
};

struct KeyCollectionSettings {
  float bubbleSpeed = 1.0f;
  float bubbleRadius = 0.5f;
  float slotSize = 0.6f;
  float slotSpacing = 0.7f;
  float popClip = 0.3f;
};

struct MoneyBubbleSettings {
  int rewardAmount = 500;
  float speed = 1.2f;
  float radius = 0.5f;
  float popClip = 0.4f;
};

struct LevelUpSettings {
  GameMechBehaviours::MetaGames::LevelUpSystem::LevelUpXpSettings xp;
  int degrees = 5;  // one doctor per degree
  float transformClip = 1.2f;
  float closeClip = 0.6f;  // the screen's exit after no thanks or claim
};

struct RewardedItemOfferSettings {
  float openClip = 0.4f;    // "Start"
  float revealClip = 0.8f;  // "Open", then "FinishWatched"
  float closeClip = 0.4f;   // "Close", then "FinishUnwatched"
};

struct ProgressionSettings {
  // One per badge that can be earned; once they are all earned the last one stays.
  std::vector<std::string> badgeSprites{"BadgeBronze", "BadgeSilver", "BadgeGold", "BadgePlatinum", "BadgeDiamond"};
  float openClip = 0.5f;   // a point's "Open", then "Closed"
  float badgeClip = 1.2f;  // the badge animation, then "Closed"
  float pointSize = 56.0f;
  float spacing = 16.0f;
  float barTop = -230.0f;  // below the game panel's top row
};

struct ToolsetSettings {
  float openClip = 0.3f;
  float closeClip = 0.3f;  // "Close", then "Closed"
  float toolSize = 150.0f;
  // Down the right edge, clear of the lower middle where the mini-games are played.
  engine::Vector2 firstToolPosition{430.0f, 350.0f};
  float toolSpacing = 180.0f;
};

struct FloatingOverlaySettings {
  // Far from the level scenes, so the overlay camera sees only the overlays.
  engine::Vector3 position{0.0f, 500.0f, 0.0f};
  float overlayDistance = 10.0f;
  float cameraDepth = 50.0f;
};

engine::Prefab WheelOfFortuneTemplate(WheelSettings settings = {});
engine::Prefab ChestroomTemplate(ChestroomSettings settings = {});
engine::Prefab ChestroomKeySystemTemplate(KeyCollectionSettings settings = {});
engine::Prefab LevelUpSystemTemplate(LevelUpSettings settings = {});
// Types RewardedObjectPopupCharacterRW, RewardedObjectPopupItemWithMoney,
// RewardedObjectPopupCharacterWithMoney and RewardedObjectPopupItemRW.
engine::Prefab RewardedObjectPopupTemplate(GameData::MicroGameTypes type, RewardedItemOfferSettings settings = {});
engine::Prefab MysteryBoxTemplate(RewardedItemOfferSettings settings = {});
// Types CustomizableCharacterPopupRW and CustomizableCharacterPopupWithMoney.
engine::Prefab CustomizableCharacterPopupTemplate(GameData::MicroGameTypes type,
                                                  RewardedItemOfferSettings settings = {});
engine::Prefab ProgressionSystemTemplate(ProgressionSettings settings = {});
engine::Prefab ToolsetTemplate(ToolsetSettings settings = {});
engine::Prefab MoneyBubbleOverlayTemplate(OverlayTypes type, MoneyBubbleSettings settings = {});

void RegisterMicroGameTemplates(engine::AssetRegistry& assets);
// The host's condition list of the main scene: the micro games that have a
// template, the staying-open ones in the order they open.
std::vector<GameMechBehaviours::MicroGames::MicroGameConditionWrapper> MainSceneMicroGameConditions();

// The overlay camera and the parent of the floating overlays, under the UI
// manager; sets the manager's handler and parent. Returns the parent.
engine::GameObject& BuildFloatingOverlays(engine::World& world, UIManager& uiManager,
                                          FloatingOverlaySettings settings = {});

}  // namespace MiniGameSystem::UI::Templates
