#pragma once
// The main scene with its screens: the level flow of the core tests, the UI
// canvas with the game panel, the level-end popup (holding the content variant a
// test chooses) and the transitions, and test mini-games run by the real host.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/gamedata/GameDataBase.h"
#include "core/ui/GamePanelUI.h"
#include "core/ui/MinigameTransitionParticleUI.h"
#include "core/ui/UIManager.h"
#include "platform/engine/World.h"
#include "screens/UiRoot.h"
#include "screens/game_panel/GamePanelTemplate.h"
#include "screens/level_end/LevelEndPopupUI.h"
#include "screens/level_end/LevelEndTemplates.h"
#include "screens/transitions/TransitionTemplates.h"
#include "tests/core/managers/LevelFlowFixture.h"

namespace clinic::testing {

namespace UI = MiniGameSystem::UI;
namespace Templates = MiniGameSystem::UI::Templates;
using MiniGameSystem::GameData::GameDataBase;

class ScreensTest : public LevelFlowTest {
 public:
  // Every level of the order plays a test mini-game of its letter's kind.
  void Levels(const std::vector<GD::LevelIDs>& order, const TestMiniGameSetup& setup = {}) {
    for (GD::LevelIDs id : order) {
      const GD::MiniGameTypes kind = KindOf(id);
      Level(id);
      KindWithTemplate(kind, TestMiniGamePrefab(std::string(GD::ToString(kind)), [kind, setup](auto& game) {
                         game._gameType = kind;
                         if (setup) setup(game);
                       }));
    }
    GD::GameConfig::SetLevelOrder(order);
  }

  // The main scene with its screens starts and runs until the first level session has started.
  void Start(engine::Prefab content = Templates::LevelCompletePopupUIVariantTemplate()) {
    BuildMainScene();
    BuildScreens(std::move(content));
    FetchCompletes(false);
    MGS::LevelManager::LevelSessionStarted.Add([this] { ++sessionsStarted; });
    ASSERT_TRUE(StepUntil([this] { return sessionsStarted == 1; })) << "the first mini-game never started";
  }

  void BuildScreens(engine::Prefab content) {
    ui = gameManager->gameObject().GetComponentInChildren<UI::UIManager>();
    const Templates::UiRoot root = Templates::BuildUiRoot(world, *ui);
    ui->_defaultTransitions = {UI::TransitionParticleTypes::PrimarySetParticles};
    panel = world.Instantiate(Templates::GamePanelTemplate(), &root.panels->transform())
                .GetComponentInChildren<UI::Panels::GamePanelUI>(true);
    popup = world.Instantiate(Templates::LevelCompletePopupTemplate(std::move(content)), &root.popups->transform())
                .GetComponent<UI::Popups::LevelEndPopupUI>();
    transition =
        world
            .Instantiate(Templates::ParticleTransitionTemplate(UI::TransitionParticleTypes::PrimarySetParticles),
                         &root.transitions->transform())
            .GetComponentInChildren<UI::MinigameTransitionParticleUI>(true);
    if (moreScreens) moreScreens(root);
  }

  static TestMiniGameManager* Game() {
    return dynamic_cast<TestMiniGameManager*>(MGS::MiniGameSystemManager::CurrentMiniGameManager());
  }

  // Frames until the condition holds; false when it never did within the time.
  bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 30.0) {
    for (double t = 0; t < maxSeconds; t += FrameTime) {
      if (condition()) return true;
      StepFrames();
    }
    return condition();
  }
  bool PopupOpen() const { return popup->IsOpen(); }
  // The mini-game finishes and the level ends: the level-end popup is open.
  void FinishLevel(bool success) {
    ASSERT_NE(Game(), nullptr);
    Game()->FinishMiniGame(success, 0.0f);
    ASSERT_TRUE(StepUntil([this] { return PopupOpen(); })) << "the level-end popup never opened";
  }
  // The popup closes by itself and the next mini-game starts.
  void NextLevelStarts() {
    const int before = sessionsStarted;
    ASSERT_TRUE(StepUntil([&] { return sessionsStarted > before; })) << "the next level never started";
  }

  // Screens a test adds before the managers start.
  std::function<void(const Templates::UiRoot&)> moreScreens;
  int sessionsStarted = 0;
  UI::UIManager* ui = nullptr;
  UI::Panels::GamePanelUI* panel = nullptr;
  UI::Popups::LevelEndPopupUI* popup = nullptr;
  UI::MinigameTransitionParticleUI* transition = nullptr;
};

}  // namespace clinic::testing
