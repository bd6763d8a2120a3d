/*
 * Fills the asset registry with one prefab per address constant, so that screens are found by
 * string and not by calling their builders. The game panel and level-end prefabs are only a name
 * and a build function at this point; their objects appear when that function runs against a
 * world.
 */
#include "screens/ScreenTemplates.h"

#include <string>

#include "platform/assets/AssetRegistry.h"
#include "screens/game_panel/GamePanelTemplate.h"
#include "screens/level_end/LevelEndTemplates.h"
#include "screens/transitions/TransitionTemplates.h"

namespace MiniGameSystem::UI::Templates {

void RegisterScreenTemplates(engine::AssetRegistry& assets) {
  assets.RegisterPrefab(std::string(GamePanelAddress), GamePanelTemplate());
  assets.RegisterPrefab(std::string(LevelCompleteVariantAddress), LevelCompletePopupUIVariantTemplate());
  assets.RegisterPrefab(std::string(X3CollectVariantAddress), X3CollectPopupUIVariantTemplate());
  // The popup carries its own copy of the content prefab, so registering something else at the
  // variant's address does not change what this popup shows.
  assets.RegisterPrefab(std::string(LevelCompletePopupAddress),
                        LevelCompletePopupTemplate(LevelCompletePopupUIVariantTemplate()));
  assets.RegisterPrefab(std::string(PrimarySetParticlesAddress),
                        ParticleTransitionTemplate(TransitionParticleTypes::PrimarySetParticles));
  assets.RegisterPrefab(std::string(SecondarySetParticlesAddress),
                        ParticleTransitionTemplate(TransitionParticleTypes::SecondarySetParticles));
  assets.RegisterPrefab(std::string(AlphaTransitionAddress), AlphaTransitionTemplate());
}

}  // namespace MiniGameSystem::UI::Templates
