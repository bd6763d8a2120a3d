#pragma once
// Which request an instrument answers: the value k is the right answer of
// stage k, so a level has at most three stages; Default answers none.
#include <cstdint>

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

enum class ObjectType : std::int32_t {
  Default = 0,
  FirstStageObject = 1,
  SecondStageObject = 2,
  ThirdStageObject = 3,
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
