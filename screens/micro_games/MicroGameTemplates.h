#pragma once
// The micro-game templates by address (wheel of fortune, chest room, key
// collection), the money-bubble overlays and the floating-overlay space the UI
// manager sets up. Every tuning value sits in the settings structs below.
#include <string_view>

#include <vector>

#include "core/microgame/MicroGameOpenCondition.h"
#include "core/ui/OverlayTypes.h"
#include "platform/engine/Math.h"
#include "platform/engine/Prefab.h"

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

struct FloatingOverlaySettings {
  // Far from the level scenes, so the overlay camera sees only the overlays.
  engine::Vector3 position{0.0f, 500.0f, 0.0f};
  float overlayDistance = 10.0f;
  float cameraDepth = 50.0f;
};

engine::Prefab WheelOfFortuneTemplate(WheelSettings settings = {});
engine::Prefab ChestroomTemplate(ChestroomSettings settings = {});
engine::Prefab ChestroomKeySystemTemplate(KeyCollectionSettings settings = {});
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
