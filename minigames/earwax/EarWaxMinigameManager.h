#pragma once
// The mini-game of the waxy ear (a gameplay-manager style manager): stores the
// running instance before activation; the flow (EarWaxGameplayManager) reaches
// the finish through it. Every level plays the same scene; it cannot be failed.
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

class EarWaxMinigameManager : public Common::GameplayManagerStyle<EarWaxMinigameManager> {};

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
