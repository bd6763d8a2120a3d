#include "app/GameTable.h"

#include "app/autoplay/AsistTheSurgeonPlayer.h"
#include "app/autoplay/BearTrapPlayer.h"
#include "app/autoplay/BugTherapyPlayer.h"
#include "app/autoplay/CheckDrawPlayer.h"
#include "app/autoplay/DentalTomographyPlayer.h"
#include "app/autoplay/EKGTestPlayer.h"
#include "minigames/asist_the_surgeon/AsistTheSurgeonTemplate.h"
#include "minigames/bear_trap/BearTrapTemplate.h"
#include "minigames/bug_therapy/BugTherapyTemplate.h"
#include "minigames/check_draw/CheckDrawTemplate.h"
#include "minigames/dental_tomography/DentalTomographyTemplate.h"
#include "minigames/ekg_test/EKGTestTemplate.h"

namespace clinic {

namespace {

using MiniGameSystem::GameData::MiniGameTypes;

// One game: its template maker over Settings (whose `levels` carry the variant
// ids) and its player.
template <typename Settings, typename PlayerT, engine::Prefab (*Make)(Settings)>
GameEntry Game(MiniGameTypes type) {
  GameEntry entry{type,
                  [] { return Make(Settings{}); },
                  {},
                  []() -> std::unique_ptr<autoplay::Player> { return std::make_unique<PlayerT>(); }};
  for (const auto& level : Settings{}.levels) entry.variants.push_back(level.id);
  return entry;
}

namespace BT = MiniGames::BugTherapy_Minigame;
namespace AS = MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts;
namespace BR = MiniGames::BearTrap_Minigame::BearTrapScripts;
namespace CD = MiniGames::CheckDraw_Minigame::CheckDrawScripts;
namespace DT = MiniGames::DentalTomography_Minigame::DentalTomographyScripts;
namespace EK = MiniGames::EKGtest_Minigame::EKGtestScripts;

}  // namespace

const std::vector<GameEntry>& GameTable() {
  static const std::vector<GameEntry> table{
      Game<BT::BugTherapySettings, autoplay::BugTherapyPlayer, &BT::BugTherapyTemplate>(MiniGameTypes::BugTherapy),
      Game<AS::AsistTheSurgeonSettings, autoplay::AsistTheSurgeonPlayer, &AS::AsistTheSurgeonTemplate>(
          MiniGameTypes::AsistTheSurgeon),
      Game<BR::BearTrapSettings, autoplay::BearTrapPlayer, &BR::BearTrapTemplate>(MiniGameTypes::BearTrap),
      Game<CD::CheckDrawSettings, autoplay::CheckDrawPlayer, &CD::CheckDrawTemplate>(MiniGameTypes::CheckDraw),
      Game<DT::DentalTomographySettings, autoplay::DentalTomographyPlayer, &DT::DentalTomographyTemplate>(
          MiniGameTypes::DentalTomography),
      Game<EK::EKGTestSettings, autoplay::EKGTestPlayer, &EK::EKGTestTemplate>(MiniGameTypes::EKGTest),
  };
  return table;
}

const GameEntry* FindGame(MiniGameTypes type) {
  for (const GameEntry& entry : GameTable())
    if (entry.type == type) return &entry;
  return nullptr;
}

}  // namespace clinic
