/*
 * Builds the scene's UI in one pass: it registers the screen and overlay templates, creates the
 * canvas root, sets the UI manager's defaults, then instantiates each screen under its group of
 * the root. The groups (panels, popups, overlays, transitions) exist only once BuildUiRoot has
 * returned, so everything placed under them comes after it. It ends with the micro games' data
 * link and the second-chance popups.
 */
#include "app/UiAssembly.h"

#include "app/SecondChanceAssembly.h"
#include "core/gamedata/GameDataManager.h"
#include "core/ui/UIManager.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/World.h"
#include "screens/ScreenTemplates.h"
#include "screens/UiRoot.h"
#include "screens/game_panel/GamePanelTemplate.h"
#include "screens/level_end/LevelEndTemplates.h"
#include "screens/micro_games/MicroGameDataLinks.h"
#include "screens/micro_games/MicroGameTemplates.h"
#include "screens/overlays/OverlayTemplates.h"
#include "screens/transitions/TransitionTemplates.h"

namespace clinic {

namespace UI = MiniGameSystem::UI;
namespace Templates = MiniGameSystem::UI::Templates;

void AssembleUi(engine::World& world, UI::UIManager& uiManager) {
  auto& assets = world.Get<engine::AssetRegistry>();
  Templates::RegisterScreenTemplates(assets);
  Templates::RegisterOverlayTemplates(assets);
  const Templates::UiRoot root = Templates::BuildUiRoot(world, uiManager);

  uiManager._startPanel = UI::PanelTypes::GamePanel;
  // These are the two kinds instantiated as particle transitions further down; a kind named here
  // needs its transition there as well.
  uiManager._defaultTransitions = {UI::TransitionParticleTypes::PrimarySetParticles,
                                   UI::TransitionParticleTypes::SecondarySetParticles};

  world.Instantiate(Templates::GamePanelTemplate(), &root.panels->transform());
  // The level complete popup is assembled from two templates: the inner one is passed in as the
  // popup's UI variant.
  world.Instantiate(Templates::LevelCompletePopupTemplate(Templates::LevelCompletePopupUIVariantTemplate()),
                    &root.popups->transform());
  world.Instantiate(Templates::NoConnectionPopupTemplate(), &root.popups->transform());
  world.Instantiate(Templates::FeedbackOverlayTemplate(), &root.overlays->transform());
  world.Instantiate(Templates::RateUsOverlayTemplate(), &root.overlays->transform());
  world.Instantiate(Templates::DescriptionOverlayTemplate(), &root.overlays->transform());
  world.Instantiate(Templates::ParticleTransitionTemplate(UI::TransitionParticleTypes::PrimarySetParticles),
                    &root.transitions->transform());
  world.Instantiate(Templates::ParticleTransitionTemplate(UI::TransitionParticleTypes::SecondarySetParticles),
                    &root.transitions->transform());
  world.Instantiate(Templates::AlphaTransitionTemplate(), &root.transitions->transform());
  // The money bubbles hang under this separate object, not under the canvas root's overlay group.
  // One template function serves both, told apart by the overlay type.
  engine::GameObject& floating = Templates::BuildFloatingOverlays(world, uiManager);
  for (UI::OverlayTypes type : {UI::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI,
                                UI::OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI})
    world.Instantiate(Templates::MoneyBubbleOverlayTemplate(type), &floating.transform());
  // Only adds a handler; the micro games are connected when the event is raised, so this has to
  // run before that happens.
  MiniGameSystem::Managers::GameDataManager::SubscriptionsRequested.Add(&Templates::ConnectMicroGamesToGameData);
  AssembleSecondChance(world, root);
}

}  // namespace clinic
