#include "app/GameTable.h"

#include "app/autoplay/AsistTheSurgeonPlayer.h"
#include "app/autoplay/BabyDetectorPlayer.h"
#include "app/autoplay/BearTrapPlayer.h"
#include "app/autoplay/BugTherapyPlayer.h"
#include "app/autoplay/CheckDrawPlayer.h"
#include "app/autoplay/DentalTomographyPlayer.h"
#include "app/autoplay/EKGTestPlayer.h"
#include "app/autoplay/EarWaxPlayer.h"
#include "app/autoplay/ElectricityGroundingPlayer.h"
#include "app/autoplay/FeverDropPlayer.h"
#include "app/autoplay/HandCleaningPlayer.h"
#include "app/autoplay/PlasterPuzzlePlayer.h"
#include "app/autoplay/SyringePlayer.h"
#include "minigames/asist_the_surgeon/AsistTheSurgeonTemplate.h"
#include "minigames/baby_detector/BabyDetectorTemplate.h"
#include "minigames/bear_trap/BearTrapTemplate.h"
#include "minigames/bug_therapy/BugTherapyTemplate.h"
#include "minigames/check_draw/CheckDrawTemplate.h"
#include "minigames/dental_tomography/DentalTomographyTemplate.h"
#include "minigames/earwax/EarWaxTemplate.h"
#include "minigames/ekg_test/EKGTestTemplate.h"
#include "minigames/electricity_grounding/ElectricityGroundingTemplate.h"
#include "minigames/fever_drop/FeverDropTemplate.h"
#include "minigames/hand_cleaning/HandCleaningTemplate.h"
#include "minigames/plaster_puzzle/PlasterPuzzleTemplate.h"
#include "minigames/syringe/SyringeTemplate.h"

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
  if constexpr (requires { Settings::kOneSceneForAllVariants; })
    entry.oneSceneForAllVariants = Settings::kOneSceneForAllVariants;
  return entry;
}

namespace BT = MiniGames::BugTherapy_Minigame;
namespace AS = MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts;
namespace BR = MiniGames::BearTrap_Minigame::BearTrapScripts;
namespace CD = MiniGames::CheckDraw_Minigame::CheckDrawScripts;
namespace DT = MiniGames::DentalTomography_Minigame::DentalTomographyScripts;
namespace EK = MiniGames::EKGtest_Minigame::EKGtestScripts;
namespace FD = MiniGames::FeverDrop;
namespace BD = MiniGames::BabyDetector;
namespace HC = MiniGames::HandCleaning;
namespace EW = MiniGames::Earwax_Minigame;
namespace EG = MiniGames::ElectricityGrounding_Minigame;
namespace SY = MiniGames::Syringe;
namespace PP = MiniGames::PlasterPuzzle;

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
      Game<FD::FeverDropSettings, autoplay::FeverDropPlayer, &FD::FeverDropTemplate>(MiniGameTypes::FeverDrop),
      Game<BD::BabyDetectorSettings, autoplay::BabyDetectorPlayer, &BD::BabyDetectorTemplate>(
          MiniGameTypes::BabyDetector),
      Game<HC::HandCleaningSettings, autoplay::HandCleaningPlayer, &HC::HandCleaningTemplate>(MiniGameTypes::HandWash),
      Game<EW::EarWaxSettings, autoplay::EarWaxPlayer, &EW::EarWaxTemplate>(MiniGameTypes::EarWax),
      Game<EG::ElectricityGroundingSettings, autoplay::ElectricityGroundingPlayer, &EG::ElectricityGroundingTemplate>(
          MiniGameTypes::ElectricityGrounding),
      Game<SY::SyringeSettings, autoplay::SyringePlayer, &SY::SyringeTemplate>(MiniGameTypes::Syringe),
      Game<PP::PlasterPuzzleSettings, autoplay::PlasterPuzzlePlayer, &PP::PlasterPuzzleTemplate>(
          MiniGameTypes::PlasterPuzzle),
  };
  return table;
}

const GameEntry* FindGame(MiniGameTypes type) {
  for (const GameEntry& entry : GameTable())
    if (entry.type == type) return &entry;
  return nullptr;
}

}  // namespace clinic
