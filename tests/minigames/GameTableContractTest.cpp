// The contract every game of the table keeps with the host, checked the way an
// engine warns about its scene set-up: a missed wire fails here instead of
// silently doing nothing in play.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTable.h"
#include "app/GameTemplates.h"
#include "app/MainScene.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/gamedata/GamesThatHaveRewardedObjects.h"
#include "core/input/PlayerInputBase.h"
#include "core/minigame/MiniGameManager.h"
#include "minigames/bug_therapy/BugTherapyGameplayManager.h"
#include "minigames/bug_therapy/BugTherapyTemplate.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/Wiring.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/assets/PrefabAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/input/EventHandlers.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {

namespace GD = MiniGameSystem::GameData;
using clinic::GameEntry;

class TemplateContractTest : public clinic::testing::TestWorld, public ::testing::WithParamInterface<GameEntry> {};

std::set<std::string> ObjectNames(const engine::GameObject& root) {
  std::set<std::string> names;
  for (const engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
    names.insert(std::string(t->gameObject().name()));
  return names;
}

TEST_P(TemplateContractTest, TheTemplateIsWhatTheHostAndTheLevelListExpect) {
  const GameEntry& game = GetParam();
  clinic::RegisterGameTemplates(Assets());
  Assets().SetLoadMode(engine::LoadMode::Immediate());
  auto load = Assets().LoadAssetAsync<engine::PrefabAsset>(MiniGames::Common::MiniGameTemplateAddress(game.type));
  ASSERT_TRUE(load->IsDone() && load->Result()) << "registered where the main scene's template list looks";

  // Inactive until the host activates it, with its kind's manager on the root.
  engine::GameObject& prototype = load->Result()->prototype();
  EXPECT_FALSE(prototype.activeSelf());
  auto* manager = prototype.GetComponent<MiniGameSystem::MiniGameManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GameType(), game.type);

  // Its camera turns touches into pointer events, and something takes them: a touch input or a
  // receiver of presses on its own collider.
  engine::Camera* camera = manager->MiniGameCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->GetComponent<engine::PhysicsRaycaster>(), nullptr);
  const auto components = prototype.GetComponentsInChildren<engine::Component>(true);
  EXPECT_TRUE(std::any_of(components.begin(), components.end(), [](engine::Component* c) {
    return dynamic_cast<MiniGameSystem::Utilities::PlayerInputBase*>(c) ||
           dynamic_cast<engine::IPointerDownHandler*>(c);
  }));

  // Every handle its components need is wired.
  EXPECT_EQ(MiniGames::Common::MissingWires(prototype), std::vector<std::string>{});

  // Every level of the level list for this kind has its variant, at its index:
  // an object of the tree, or the level template the manager takes at that index.
  const std::set<std::string> names = ObjectNames(prototype);
  std::vector<std::string> templates;
  if (const auto* list = dynamic_cast<const MiniGames::Common::VariantTemplates*>(manager))
    templates = list->VariantTemplateNames();
  int levels = 0;
  for (const auto& level : clinic::BuildLevelDataList().Levels) {
    if (level.MiniGameType() != game.type) continue;
    ++levels;
    const std::string id(GD::ToString(level.LevelID()));
    SCOPED_TRACE(id);
    const int index = level.MiniGameLevel();
    ASSERT_GE(index, 0);
    ASSERT_LT(index, static_cast<int>(game.variants.size()));
    EXPECT_EQ(game.variants[static_cast<std::size_t>(index)], id);
    if (!templates.empty()) {
      EXPECT_EQ(templates[static_cast<std::size_t>(index) % templates.size()], MiniGames::Common::VariantObjectName(id))
          << "the level template taken for " << id;
    } else if (!game.oneSceneForAllVariants) {
      EXPECT_TRUE(names.count(MiniGames::Common::VariantObjectName(id))) << "no variant object for " << id;
    }
  }
  EXPECT_GT(levels, 0) << "the level list plays the game";

  // A game with rewarded items shows them (2D pictures or 3D objects, one per item past the
  // default one), so the offers and the wheel can award them; one without has none to show.
  if (const auto items = GD::GamesThatHaveRewardedObjects::ItemCountOf(game.type)) {
    EXPECT_TRUE(manager->_hasRewardedObjects);
    EXPECT_TRUE(manager->RewardedObjectsShowIs2D || manager->RewardedObjectsShowIs3D);
    const auto shown = manager->RewardedObjectsShowIs2D ? manager->RewardedObjectSprites().size()
                                                        : manager->RewardedSceneObjects().size();
    EXPECT_EQ(shown, static_cast<std::size_t>(*items - 1)) << "pictures or objects of the items to win";
  } else {
    EXPECT_FALSE(manager->_hasRewardedObjects);
  }

  // And a scripted player plays it.
  EXPECT_NE(game.makePlayer(), nullptr);
}

std::string KindName(const ::testing::TestParamInfo<GameEntry>& info) {
  return std::string(GD::ToString(info.param.type));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, TemplateContractTest, ::testing::ValuesIn(clinic::GameTable()), KindName);

using WiringTest = clinic::testing::TestWorld;

TEST_F(WiringTest, AMissedWireIsNamed) {
  engine::GameObject& root = world.Instantiate(MiniGames::BugTherapy_Minigame::BugTherapyTemplate());
  auto* gameplay =
      root.GetComponentInChildren<MiniGames::BugTherapy_Minigame::BugTherapyScripts::BugTherapyGameplayManager>(true);
  ASSERT_NE(gameplay, nullptr);
  gameplay->_uiManager = nullptr;
  EXPECT_EQ(MiniGames::Common::MissingWires(root), std::vector<std::string>{"Gameplay._uiManager"});
}

}  // namespace
