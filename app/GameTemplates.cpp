#include "app/GameTemplates.h"

#include "minigames/asist_the_surgeon/AsistTheSurgeonTemplate.h"
#include "minigames/bug_therapy/BugTherapyTemplate.h"
#include "platform/assets/AssetRegistry.h"
#include "screens/widgets/popups/InGamePopupTemplate.h"

namespace clinic {

void RegisterGameTemplates(engine::AssetRegistry& assets) {
  MiniGames::BugTherapy_Minigame::RegisterBugTherapyTemplate(assets);
  MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts::RegisterAsistTheSurgeonTemplate(assets);
  InGamePopups::RegisterInGamePopupResources(assets);
}

}  // namespace clinic
