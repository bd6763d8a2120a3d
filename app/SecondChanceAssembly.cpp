/*
 * Registers the second-chance templates, then instantiates the retry and skip popups under
 * root.popups, each popup's template built around its own rewarded option template. The root must
 * already be built, since its popup group is the parent of both.
 */
#include "app/SecondChanceAssembly.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "screens/UiRoot.h"
#include "screens/second_chance/SecondChanceTemplates.h"

namespace clinic {

namespace Templates = MiniGameSystem::UI::Templates;

void AssembleSecondChance(engine::World& world, const Templates::UiRoot& root) {
  Templates::RegisterSecondChanceTemplates(world.Get<engine::AssetRegistry>());
  world.Instantiate(Templates::SecondChanceRetryPopupTemplate(Templates::RewardedOptionRetryUITemplate()),
                    &root.popups->transform());
  world.Instantiate(Templates::SecondChanceSkipPopupTemplate(Templates::RewardedOptionSkipUITemplate()),
                    &root.popups->transform());
}

}  // namespace clinic
