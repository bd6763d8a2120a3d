#include "app/GameTable.h"

#include "app/autoplay/AsistTheSurgeonPlayer.h"
#include "app/autoplay/BugTherapyPlayer.h"
#include "app/autoplay/EarWaxPlayer.h"
#include "app/autoplay/ElectricityGroundingPlayer.h"
#include "minigames/asist_the_surgeon/AsistTheSurgeonTemplate.h"
#include "minigames/bug_therapy/BugTherapyTemplate.h"
#include "minigames/earwax/EarWaxTemplate.h"
#include "minigames/electricity_grounding/ElectricityGroundingTemplate.h"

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
namespace EW = MiniGames::Earwax_Minigame;
namespace EG = MiniGames::ElectricityGrounding_Minigame;

}  // namespace

const std::vector<GameEntry>& GameTable() {
  static const std::vector<GameEntry> table{
      Game<BT::BugTherapySettings, autoplay::BugTherapyPlayer, &BT::BugTherapyTemplate>(MiniGameTypes::BugTherapy),
      Game<AS::AsistTheSurgeonSettings, autoplay::AsistTheSurgeonPlayer, &AS::AsistTheSurgeonTemplate>(
          MiniGameTypes::AsistTheSurgeon),
      Game<EW::EarWaxSettings, autoplay::EarWaxPlayer, &EW::EarWaxTemplate>(MiniGameTypes::EarWax),
      Game<EG::ElectricityGroundingSettings, autoplay::ElectricityGroundingPlayer, &EG::ElectricityGroundingTemplate>(
          MiniGameTypes::ElectricityGrounding),
  };
  return table;
}

const GameEntry* FindGame(MiniGameTypes type) {
  for (const GameEntry& entry : GameTable())
    if (entry.type == type) return &entry;
  return nullptr;
}

}  // namespace clinic
