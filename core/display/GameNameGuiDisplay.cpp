/*
 * Rebuilds the label of the running level each frame from the session, and switches the time scale
 * between slow and normal.
 */
#include "core/display/GameNameGuiDisplay.h"

#include <string>

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/managers/LevelManager.h"
#include "core/managers/SessionData.h"
#include "platform/engine/Time.h"

namespace MiniGameSystem::Utilities {

void GameNameGuiDisplay::LateUpdate() {
  // Clearing before the session check removes the last level's label once no session is left.
  _labels.clear();
  // Session() is dereferenced next, so this check has to come first.
  if (!Managers::LevelManager::HasSession()) return;
  const Managers::LevelManager::SessionData& session = *Managers::LevelManager::Session();
  const DebugGuiStyle style = DebugDisplayStyle();
  _labels.push_back({DebugDisplayRect(style), style,
                     "\n \n \n \nGAME :  " + std::string(GameData::ToString(session.MiniGameType())) + "  " +
                         std::string(GameData::ToString(session.CurrentLevelID()))});
}

// Sets fixed values instead of multiplying, so repeated calls do not add up.
void SlowmoToggler::Slowmo(bool slowmo) { engine::Time::SetTimeScale(slowmo ? SlowTimeScale : 1.0f); }

}  // namespace MiniGameSystem::Utilities
