#pragma once
// The screens of the main scene: the canvas under the UI manager and, in it, the
// game panel, the popups, the overlays and the transitions, each from its template.
namespace engine {
class World;
}

namespace MiniGameSystem::UI {
class UIManager;
}

namespace clinic {

// Runs inside the main scene's construction, before the managers initialise.
void AssembleUi(engine::World& world, MiniGameSystem::UI::UIManager& uiManager);

}  // namespace clinic
