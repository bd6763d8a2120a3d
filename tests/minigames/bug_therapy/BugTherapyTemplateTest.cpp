// The template as the level flow finds it: at the address the app's template
// list names, with a patient set-up for every BugTherapy level of the level list.
#include "tests/minigames/bug_therapy/BugTherapyFixture.h"

#include <string>

#include "app/GameTemplates.h"
#include "app/MainScene.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/assets/PrefabAsset.h"

namespace bug_test {
namespace {

namespace GD = MiniGameSystem::GameData;

TEST_F(BugTherapyTest, IsRegisteredWhereTheAppsTemplateListLooksForIt) {
  const clinic::MainSceneData data = clinic::DefaultMainSceneData();
  // The enum value is the position in the address list. With at(), a list that is too short throws
  // and fails the test instead of reading past its end.
  const std::string& address =
      data.miniGameTemplateAddresses.at(static_cast<std::size_t>(GD::MiniGameTypes::BugTherapy));
  EXPECT_EQ(address, "MiniGames/BugTherapy");

  clinic::RegisterGameTemplates(Assets());
  // Must be set before the request: the load then completes within the call, and the handle can be
  // checked without stepping a frame.
  Assets().SetLoadMode(engine::LoadMode::Immediate());
  auto handle = Assets().LoadAssetAsync<engine::PrefabAsset>(address);
  ASSERT_TRUE(handle->IsDone());
  engine::PrefabAsset* asset = handle->Result().get();
  ASSERT_NE(asset, nullptr);
  engine::GameObject& prototype = asset->prototype();
  // Nothing of the game may wake before the host activates it.
  EXPECT_FALSE(prototype.activeSelf());
  auto* prototypeManager = prototype.GetComponent<Game::BugTherapyMinigameManager>();
  ASSERT_NE(prototypeManager, nullptr);
  EXPECT_EQ(prototypeManager->GameType(), GD::MiniGameTypes::BugTherapy);
  EXPECT_EQ(prototypeManager->EndGameScore(), 0) << "two stages of 50 are all the level pays";
  EXPECT_FALSE(prototypeManager->HasFailScreen());
  EXPECT_FALSE(prototypeManager->HasOwnRestartSystem());
  EXPECT_NE(prototypeManager->MiniGameCamera(), nullptr);
}

TEST_F(BugTherapyTest, EveryLevelOfTheLevelListHasItsOwnSetUp) {
  Start(0);
  const auto& table = Levels()._levelData;
  int levels = 0;
  for (const auto& level : clinic::BuildLevelDataList().Levels) {
    // The list holds the levels of the whole app, so those of other games are passed over.
    if (level.MiniGameType() != GD::MiniGameTypes::BugTherapy) continue;
    ++levels;
    const int index = level.MiniGameLevel();
    // Both bounds are fatal checks because the index is used on the table right after them.
    ASSERT_GE(index, 0);
    ASSERT_LT(index, static_cast<int>(table.size())) << GD::ToString(level.LevelID());
    // Comparing names ties each entry to its own level: two swapped entries would pass the range
    // checks but fail here.
    EXPECT_EQ(table[static_cast<std::size_t>(index)].LevelObject->name(),
              "Level_" + std::string(GD::ToString(level.LevelID())));
  }
  // Without this count the test would also pass if the list held no BugTherapy level, since the
  // loop would then check nothing.
  EXPECT_EQ(levels, 3);
}

}  // namespace
}  // namespace bug_test
