#pragma once
// The scene that plays one mini-game or micro game alone, by name and variant,
// through the harnesses: no level flow, screens or level analytics around it.
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace clinic {

inline constexpr std::string_view HarnessSceneName = "Harness";

// Registers the scene for the named kind (a name ResolvePlayName knows, in any
// case). False, logged, when the name is neither or no template is registered
// for it; the templates must be registered first.
bool RegisterHarnessScene(engine::World& world, const std::string& name, int variant);

// Once the harness has removed what it played: "won", "lost", "closed" (a micro
// game) or "not played". Nothing while it plays.
std::optional<std::string> HarnessResult(engine::World& world);

}  // namespace clinic
