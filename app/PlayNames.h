#pragma once
// The names `--play` takes: every mini-game and micro game by its type's name
// and, for the games whose documents spell them otherwise, by that spelling
// too (HandCleaning is HandWash), in any case.
#include <optional>
#include <string>
#include <string_view>

namespace clinic {

// The type's own name (a MiniGameTypes or MicroGameTypes member) for a name a
// player may type; none when it names nothing.
std::optional<std::string> ResolvePlayName(std::string_view name);

// Every name ResolvePlayName knows, mini-games first, for the message that refuses an unknown one.
std::string KnownPlayNames();

}  // namespace clinic
