#pragma once
// Registers the template of every game of the table at the address its kind
// names, where the main scene's template list looks for it.
namespace engine {
class AssetRegistry;
}

namespace clinic {

void RegisterGameTemplates(engine::AssetRegistry& assets);

}  // namespace clinic
