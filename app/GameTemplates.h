#pragma once
// The templates of the mini-games and micro games built so far, registered by
// the addresses the main scene's template lists name.
namespace engine {
class AssetRegistry;
}

namespace clinic {

// Each mini-game's and micro game's change adds its template here.
void RegisterGameTemplates(engine::AssetRegistry& assets);

}  // namespace clinic
