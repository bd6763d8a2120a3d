#pragma once
// A mini-game inside the game's real level flow, for the games' level-flow
// tests: the one app fixture of tests/support/AppLevelFlow.h under the names
// these tests use.
#include "tests/support/AppLevelFlow.h"

namespace minigame_test {

namespace MGS = MiniGameSystem::Managers;
namespace GD = MiniGameSystem::GameData;

using LevelFlowTest = clinic::testing::AppLevelFlowTest;

}  // namespace minigame_test
