#pragma once
// The interface canvas under the UI manager, with one parent per screen group;
// the manager's canvas and parent fields point at them.
namespace engine {
class Canvas;
class GameObject;
class World;
}  // namespace engine

namespace MiniGameSystem::UI {
class UIManager;
}

namespace MiniGameSystem::UI::Templates {

struct UiRoot {
  engine::Canvas* canvas = nullptr;
  engine::GameObject* panels = nullptr;
  engine::GameObject* popups = nullptr;
  engine::GameObject* overlays = nullptr;
  engine::GameObject* transitions = nullptr;
  engine::GameObject* floating3DItems = nullptr;
};

// Groups in drawing order: panels, floating items, overlays, popups, transitions.
UiRoot BuildUiRoot(engine::World& world, UIManager& uiManager);

}  // namespace MiniGameSystem::UI::Templates
