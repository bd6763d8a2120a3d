#pragma once
// The two second-chance popups of the main scene (retry and skip), each from its template.
namespace engine {
class World;
}

namespace MiniGameSystem::UI::Templates {
struct UiRoot;
}

namespace clinic {

// Registers the templates by address and places both popups under the canvas's popup group.
void AssembleSecondChance(engine::World& world, const MiniGameSystem::UI::Templates::UiRoot& root);

}  // namespace clinic
