#pragma once
// The popup package's resources: the popup template and the Chinese fallback font.
namespace engine {
class AssetRegistry;
}

namespace InGamePopups {

void RegisterInGamePopupResources(engine::AssetRegistry& assets);

}  // namespace InGamePopups
