// The template as the level flow finds it: registered by its kind's address,
// one level entry per variant of the level list, and settings checked.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTemplates.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/assets/PrefabAsset.h"
#include "tests/minigames/asist_the_surgeon/AsistTheSurgeonFixture.h"

namespace asist_test {
namespace {

namespace GD = MiniGameSystem::GameData;

TEST_F(AsistTheSurgeonTest, IsRegisteredUnderItsKindsAddressWithAnEntryPerVariant) {
  clinic::RegisterGameTemplates(Assets());
  const std::string address = "MiniGames/" + std::string(GD::ToString(GD::MiniGameTypes::AsistTheSurgeon));
  ASSERT_TRUE(Assets().IsRegistered(address));
  // Immediate mode completes the load inside the call below, so the handle's result can be read
  // without stepping frames.
  Assets().SetLoadMode(engine::LoadMode::Immediate());
  auto handle = Assets().LoadAssetAsync<engine::PrefabAsset>(address);
  ASSERT_TRUE(handle->Result());
  engine::GameObject& prototype = handle->Result()->prototype();
  auto* game = prototype.GetComponent<Game::AsistTheSurgeonMiniGameManager>();
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(prototype.activeSelf()) << "the host activates it";
  EXPECT_EQ(game->GameType(), GD::MiniGameTypes::AsistTheSurgeon);
  EXPECT_TRUE(game->HasFailScreen());
  EXPECT_FALSE(game->HideRestartButton());
  EXPECT_FALSE(game->HasOwnKeyCollectionImplementation());
  EXPECT_FALSE(game->HasOwnRestartSystem());
  EXPECT_NE(game->MiniGameCamera(), nullptr);
  EXPECT_NE(game->MiniGameCanvas(), nullptr);

  // The level list names this kind's variants by its game letter.
  std::vector<std::string> variants;
  // The variants are collected in the order of the enum table, and entry i is later compared with
  // variant i. Reordering either list without the other therefore fails this test, even if both
  // hold the same names.
  for (const auto& [id, name] : GD::EnumInfo<GD::LevelIDs>::Table().Entries())
    if (GD::GameLetterOf(id) == GD::GameLetterOf(GD::MiniGameTypes::AsistTheSurgeon)) variants.emplace_back(name);
  Game::Controller& c = *game->_controller.Get();
  ASSERT_EQ(c._levels.size(), variants.size());
  for (std::size_t i = 0; i < variants.size(); ++i) {
    SCOPED_TRACE(variants[i]);
    Game::AsistTheSurgeonLevelManager& level = *c._levels[i].Get();
    EXPECT_EQ(level.gameObject().name(), "Level_" + variants[i]);
    EXPECT_EQ(level.BubbleBehaviours().size(), 3u);
    EXPECT_GT(level.Duration(), 0.0f);
    // A level needs more instruments than requests, otherwise each one on the tray would be a
    // right answer at some stage.
    EXPECT_GT(level.ObjectControllers().size(), level.BubbleBehaviours().size()) << "a decoy lies on the tray";
  }
  EXPECT_EQ(c._tools.size(), 3u);
}

TEST_F(AsistTheSurgeonTest, ALevelWhoseStagesLeaveAGapEndsBeforeIt) {
  // Stages 1 and 3 are filled and 2 is not. The level is cut at the gap, so it keeps the single
  // request for stage 1 and the scissors of stage 3 are never asked for.
  settings.levels = {
      {"ACa",
       10.0f,
       {{"Scalpel", Game::ObjectType::FirstStageObject}, {"Scissors", Game::ObjectType::ThirdStageObject}}}};
  Start();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no instrument for stage 2"));
  EXPECT_EQ(controller->CurrentLevel()->BubbleBehaviours().size(), 1u);
}

TEST_F(AsistTheSurgeonTest, WithoutLevelEntriesItLogsAndDoesNotStart) {
  // The list is emptied before Start, as the settings have to be in place when the game is built
  // from them.
  settings.levels.clear();
  Start();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no level entries"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "lacks its level"));
  // Waits until a second after the countdown would normally have begun. Checked earlier, the bar
  // would be inactive in a working level too.
  Run(settings.controller._startAnimDelay + 1.0);
  EXPECT_FALSE(controller->_bar->gameObject().activeSelf());
}

}  // namespace
}  // namespace asist_test
