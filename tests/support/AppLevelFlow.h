#pragma once
// The game as a player meets it, for the level-flow tests of a mini-game: the
// app boots with a fresh data directory and a level order of the game's
// levels, the host loads and activates the template, frames are stepped with
// a scripted player looking and touching first, and popup buttons are pressed
// by touch.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/Player.h"
#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/MiniGameFinishArray.h"
#include "core/managers/MiniGameSystemManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "tests/support/ButtonTap.h"
#include "tests/support/RunUntil.h"
#include "tests/support/TempFiles.h"

namespace clinic::testing {

class AppLevelFlowTest : public ::testing::Test {
 public:
  static constexpr float FrameTime = 1.0f / 60.0f;

 protected:
  TempDir dir;
  engine::LogCapture log;
  engine::World world;
  std::unique_ptr<clinic::Game> game;
  std::vector<MiniGameSystem::Managers::MiniGameFinishArray> finishes;  // MiniGameFinished, in order

  // Boots the app on these levels only, so what it plays does not depend on which
  // other games are built. `beforeBoot` may register a template of its own.
  void Boot(std::vector<MiniGameSystem::GameData::LevelIDs> order, const std::function<void()>& beforeBoot = {}) {
    clinic::AppOptions options;
    options.dataDir = dir.Path().string();
    MiniGameSystem::GameData::GameConfig::SetLevelOrder(std::move(order));
    if (beforeBoot) beforeBoot();
    game = std::make_unique<clinic::Game>(world, options);
    ASSERT_TRUE(game->Boot());
    MiniGameSystem::Managers::MiniGameSystemManager::MiniGameFinished.Add(
        [this](MiniGameSystem::GameData::MiniGameTypes, const MiniGameSystem::Managers::MiniGameFinishArray& finish) {
          finishes.push_back(finish);
        });
  }

  // One frame: the player looks and touches, then the game steps.
  void Frame(autoplay::Player* player = nullptr) {
    if (player) player->Step(world);
    game->Step(FrameTime);
  }
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds, autoplay::Player* player = nullptr) {
    return clinic::testing::RunUntil(
        world, [&] { Frame(player); }, condition, maxSeconds);
  }
  void Run(double seconds) {
    clinic::testing::RunFor(
        world, [&] { Frame(); }, seconds);
  }

  // Presses the named button by touch once it can be pressed (a popup may still
  // be opening): down on its centre, held two frames, lifted. False (with a
  // failure) when no such button comes within `maxSeconds`.
  bool TapButton(std::string_view name, double maxSeconds = 5.0) {
    if (!RunUntil([&] { return autoplay::PressableButtonAt(world, name).has_value(); }, maxSeconds)) {
      ADD_FAILURE() << "no pressable " << name << " on screen";
      return false;
    }
    return TapPressableButton(world, name, [this] { Frame(); });
  }

  static int Money() { return MiniGameSystem::Managers::GameDataManager::Score(); }
  static int Level() { return MiniGameSystem::Managers::GameDataManager::CurrentLevel(); }
};

}  // namespace clinic::testing
