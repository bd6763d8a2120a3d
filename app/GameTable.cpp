/*
 * Pairs each mini-game kind with a function that builds its template, the level ids of its
 * variants and a function that makes its scripted player. The rows stand in GameTable, and the
 * Game helper turns the types named in a row into one GameEntry, taking the variants from the
 * game's default Settings so that they are not listed again here. The table is built once and
 * shared read-only, while templates and players are made anew whenever an entry's function
 * pointers are called. FindGame searches the same table by kind.
 */
#include "app/GameTable.h"

#include "app/autoplay/AllergyAlchemistPlayer.h"
#include "app/autoplay/AsistTheSurgeonPlayer.h"
#include "app/autoplay/BabyDetectorPlayer.h"
#include "app/autoplay/BearTrapPlayer.h"
#include "app/autoplay/BugTherapyPlayer.h"
#include "app/autoplay/CheckDrawPlayer.h"
#include "app/autoplay/DentalTomographyPlayer.h"
#include "app/autoplay/EKGTestPlayer.h"
#include "app/autoplay/EarWaxPlayer.h"
#include "app/autoplay/ElectricityGroundingPlayer.h"
#include "app/autoplay/EyeTestPlayer.h"
#include "app/autoplay/FeverDropPlayer.h"
#include "app/autoplay/FixMyVaricosisPlayer.h"
#include "app/autoplay/HairImplantPlayer.h"
#include "app/autoplay/HandCleaningPlayer.h"
#include "app/autoplay/HeadLousePlayer.h"
#include "app/autoplay/HedgehogAttackPlayer.h"
#include "app/autoplay/HospitalBedPlayer.h"
#include "app/autoplay/HyperTensionPlayer.h"
#include "app/autoplay/IceHypothermiaPlayer.h"
#include "app/autoplay/LabColorSortPlayer.h"
#include "app/autoplay/MRIMachinePlayer.h"
#include "app/autoplay/MicroscopeTapPlayer.h"
#include "app/autoplay/MoneyMagnetPlayer.h"
#include "app/autoplay/NailRemovePlayer.h"
#include "app/autoplay/NailRepairPlayer.h"
#include "app/autoplay/NurseInterviewPlayer.h"
#include "app/autoplay/PiercingHeroPlayer.h"
#include "app/autoplay/PimpleBusterPlayer.h"
#include "app/autoplay/PlasterPuzzlePlayer.h"
#include "app/autoplay/PlasterRemovalPlayer.h"
#include "app/autoplay/PrescriptionMasterPlayer.h"
#include "app/autoplay/ReflexPlayer.h"
#include "app/autoplay/RingStuckPlayer.h"
#include "app/autoplay/SerumCreationPlayer.h"
#include "app/autoplay/StethoscopeMasterPlayer.h"
#include "app/autoplay/StretchERPlayer.h"
#include "app/autoplay/StretcherRescuePlayer.h"
#include "app/autoplay/SunBurnPlayer.h"
#include "app/autoplay/SyringePlayer.h"
#include "app/autoplay/TattooCleaningPlayer.h"
#include "app/autoplay/TonsilRemoverPlayer.h"
#include "app/autoplay/ToothRepairPlayer.h"
#include "app/autoplay/WhoBitMePlayer.h"
#include "app/autoplay/XRayPlasterPlayer.h"
#include "minigames/allergy_alchemist/AllergyAlchemistTemplate.h"
#include "minigames/asist_the_surgeon/AsistTheSurgeonTemplate.h"
#include "minigames/baby_detector/BabyDetectorTemplate.h"
#include "minigames/bear_trap/BearTrapTemplate.h"
#include "minigames/bug_therapy/BugTherapyTemplate.h"
#include "minigames/check_draw/CheckDrawTemplate.h"
#include "minigames/dental_tomography/DentalTomographyTemplate.h"
#include "minigames/earwax/EarWaxTemplate.h"
#include "minigames/ekg_test/EKGTestTemplate.h"
#include "minigames/electricity_grounding/ElectricityGroundingTemplate.h"
#include "minigames/eye_test/EyeTestTemplate.h"
#include "minigames/fever_drop/FeverDropTemplate.h"
#include "minigames/fix_my_varicosis/FixMyVaricosisTemplate.h"
#include "minigames/hair_implant/HairImplantTemplate.h"
#include "minigames/hand_cleaning/HandCleaningTemplate.h"
#include "minigames/head_louse/HeadLouseTemplate.h"
#include "minigames/hedgehog_attack/HedgehogAttackTemplate.h"
#include "minigames/hospital_bed/HospitalBedTemplate.h"
#include "minigames/hyper_tension/HyperTensionTemplate.h"
#include "minigames/ice_hypothermia/IceHypothermiaTemplate.h"
#include "minigames/lab_color_sort/LabColorSortTemplate.h"
#include "minigames/microscope_tap/MicroscopeTapTemplate.h"
#include "minigames/money_magnet/MoneyMagnetTemplate.h"
#include "minigames/mri_machine/MRIMachineTemplate.h"
#include "minigames/nail_remove/NailRemoveTemplate.h"
#include "minigames/nail_repair/NailRepairTemplate.h"
#include "minigames/nurse_interview/NurseInterviewTemplate.h"
#include "minigames/piercing_hero/PiercingHeroTemplate.h"
#include "minigames/pimple_buster/PimpleBusterTemplate.h"
#include "minigames/plaster_puzzle/PlasterPuzzleTemplate.h"
#include "minigames/plaster_removal/PlasterRemovalTemplate.h"
#include "minigames/prescription_master/PrescriptionMasterTemplate.h"
#include "minigames/reflex/ReflexTemplate.h"
#include "minigames/ring_stuck/RingStuckTemplate.h"
#include "minigames/serum_creation/SerumCreationTemplate.h"
#include "minigames/stethoscope_master/StethoscopeMasterTemplate.h"
#include "minigames/stretch_er/StretchERTemplate.h"
#include "minigames/stretcher_rescue/StretcherRescueTemplate.h"
#include "minigames/sun_burn/SunBurnTemplate.h"
#include "minigames/syringe/SyringeTemplate.h"
#include "minigames/tattoo_cleaning/TattooCleaningTemplate.h"
#include "minigames/tonsil_remover/TonsilRemoverTemplate.h"
#include "minigames/tooth_repair/ToothRepairTemplate.h"
#include "minigames/who_bit_me/WhoBitMeTemplate.h"
#include "minigames/xray_plaster/XRayPlasterTemplate.h"

namespace clinic {

namespace {

using MiniGameSystem::GameData::MiniGameTypes;

// One game: its template maker over Settings (whose `levels` carry the variant
// ids) and its player.
template <typename Settings, typename PlayerT, engine::Prefab (*Make)(Settings)>
GameEntry Game(MiniGameTypes type) {
  // Settings, PlayerT and Make are template arguments, so the lambdas need no capture and convert
  // to the plain function pointers GameEntry holds; a lambda that captured type would not compile
  // here. Building an entry therefore makes neither a template nor a player. Each makeTemplate
  // call passes freshly defaulted Settings to Make, and each makePlayer call gives the caller a
  // new player to own. The initializers follow the member order of GameEntry, and
  // oneSceneForAllVariants is left at its default, false.
  GameEntry entry{type,
                  [] { return Make(Settings{}); },
                  {},
                  []() -> std::unique_ptr<autoplay::Player> { return std::make_unique<PlayerT>(); }};
  // The order of levels is kept because a position in variants is the variant index: with three
  // levels the ids land at 0, 1 and 2, so reordering a game's levels renumbers its variants.
  // Duplicate ids are kept, and a game without levels gets an empty list. Binding to the member
  // keeps the temporary Settings alive until the loop ends; a getter returning a reference into it
  // would not, before C++23.
  for (const auto& level : Settings{}.levels) entry.variants.push_back(level.id);
  // A Settings type opts in by declaring a static kOneSceneForAllVariants. For one that does not,
  // the requires expression is false and the assignment is discarded at compile time, so the
  // missing name is no error and the flag stays false. The test asks only whether the name exists;
  // the flag then takes its value, so declaring it false equals leaving it out. A misspelt
  // constant is passed over silently.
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
namespace ET = MiniGames::EyeTest_Minigame;
namespace SY = MiniGames::Syringe;
namespace HI = MiniGames::HairImplant_Minigame;
namespace RX = MiniGames::Reflex;
namespace FV = MiniGames::FixMyVaricosis_Minigame;
namespace AA = MiniGames::AllergyAlchemist_Minigame;
namespace MM = MiniGames::MoneyMagnet;
namespace PP = MiniGames::PlasterPuzzle;
namespace NP = MiniGames::NailRepair_Minigame;
namespace NR = MiniGames::NailRemove_Minigame;
namespace MR = MiniGames::MRIMachine_Minigame;
namespace MT = MiniGames::MicroscopeTap_Minigame;
namespace HL = MiniGames::HeadLouse_Minigame;
namespace PH = MiniGames::PiercingHero_Minigame;
namespace NI = MiniGames::NurseInterview_Minigame;
namespace PB = MiniGames::PimpleBuster_Minigame;
namespace LC = MiniGames::LabColorSort_Minigame;
namespace HA = MiniGames::HedgehogAttack_Minigame;
namespace HB = MiniGames::HospitalBed_Minigame;
namespace HT = MiniGames::HyperTension_Minigame;
namespace IH = MiniGames::IceHypothermia_Minigame;
namespace TR = MiniGames::ToothRepair_Minigame;
namespace WB = MiniGames::WhoBitMe_Minigame;
namespace TN = MiniGames::TonsilRemover_Minigame;
namespace TC = MiniGames::TattooCleaning_Minigame;
namespace SE = MiniGames::StretchER_Minigame;
namespace SR = MiniGames::StretcherRescue_Minigame;
namespace SB = MiniGames::SunBurn_Minigame;
namespace SC = MiniGames::SerumCreation_Minigame;
namespace RS = MiniGames::RingStuck_Minigame;
namespace XP = MiniGames::XRayPlaster_Minigame;
namespace PM = MiniGames::PrescriptionMaster_Minigame;
namespace PR = MiniGames::PlasterRemoval_Minigame;
namespace SM = MiniGames::StethoscopeMaster_Minigame;

}  // namespace

// The table is a function-local static, built on the first call and returned unchanged by later
// ones; C++ guarantees a single initialization even if several threads make the first call
// together. Code that runs during static initialization can also call this without depending on
// the order in which source files are initialized. The vector is const, so it never reallocates,
// and pointers to its entries stay valid until static objects are destroyed at exit.
const std::vector<GameEntry>& GameTable() {
  // Each row names the Settings, the player and the template maker, then the kind. The compiler
  // checks that the maker takes that Settings by value and returns a Prefab, and that the player
  // converts to autoplay::Player. It does not check that the player or the kind belongs to the
  // same game, so a partly edited copy of another row still compiles. Some kinds are named
  // differently from their template: HandCleaning is listed as HandWash and MoneyMagnet as
  // MagnetCoin. Keep one row per kind, because FindGame would not reach a second.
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
      Game<ET::EyeTestSettings, autoplay::EyeTestPlayer, &ET::EyeTestTemplate>(MiniGameTypes::EyeTest),
      Game<SY::SyringeSettings, autoplay::SyringePlayer, &SY::SyringeTemplate>(MiniGameTypes::Syringe),
      Game<HI::HairImplantSettings, autoplay::HairImplantPlayer, &HI::HairImplantTemplate>(MiniGameTypes::HairImplant),
      Game<RX::ReflexSettings, autoplay::ReflexPlayer, &RX::ReflexTemplate>(MiniGameTypes::Reflex),
      Game<FV::FixMyVaricosisSettings, autoplay::FixMyVaricosisPlayer, &FV::FixMyVaricosisTemplate>(
          MiniGameTypes::FixMyVaricosis),
      Game<AA::AllergyAlchemistSettings, autoplay::AllergyAlchemistPlayer, &AA::AllergyAlchemistTemplate>(
          MiniGameTypes::AllergyAlchemist),
      Game<MM::MoneyMagnetSettings, autoplay::MoneyMagnetPlayer, &MM::MoneyMagnetTemplate>(MiniGameTypes::MagnetCoin),
      Game<PP::PlasterPuzzleSettings, autoplay::PlasterPuzzlePlayer, &PP::PlasterPuzzleTemplate>(
          MiniGameTypes::PlasterPuzzle),
      Game<NP::NailRepairSettings, autoplay::NailRepairPlayer, &NP::NailRepairTemplate>(MiniGameTypes::NailRepair),
      Game<NR::NailRemoveSettings, autoplay::NailRemovePlayer, &NR::NailRemoveTemplate>(MiniGameTypes::NailRemove),
      Game<MR::MRIMachineSettings, autoplay::MRIMachinePlayer, &MR::MRIMachineTemplate>(MiniGameTypes::MRIMachine),
      Game<MT::MicroscopeTapSettings, autoplay::MicroscopeTapPlayer, &MT::MicroscopeTapTemplate>(
          MiniGameTypes::MicroscopeTap),
      Game<HL::HeadLouseSettings, autoplay::HeadLousePlayer, &HL::HeadLouseTemplate>(MiniGameTypes::HeadLouse),
      Game<PH::PiercingHeroSettings, autoplay::PiercingHeroPlayer, &PH::PiercingHeroTemplate>(
          MiniGameTypes::PieringHero),
      Game<NI::NurseInterviewSettings, autoplay::NurseInterviewPlayer, &NI::NurseInterviewTemplate>(
          MiniGameTypes::NurseInterview),
      Game<PB::PimpleBusterSettings, autoplay::PimpleBusterPlayer, &PB::PimpleBusterTemplate>(
          MiniGameTypes::PimpleBuster),
      Game<LC::LabColorSortSettings, autoplay::LabColorSortPlayer, &LC::LabColorSortTemplate>(
          MiniGameTypes::LabColorSort),
      Game<HA::HedgehogAttackSettings, autoplay::HedgehogAttackPlayer, &HA::HedgehogAttackTemplate>(
          MiniGameTypes::HedgehogAttack),
      Game<HB::HospitalBedSettings, autoplay::HospitalBedPlayer, &HB::HospitalBedTemplate>(MiniGameTypes::HospitalBed),
      Game<HT::HyperTensionSettings, autoplay::HyperTensionPlayer, &HT::HyperTensionTemplate>(
          MiniGameTypes::HyperTension),
      Game<IH::IceHypothermiaSettings, autoplay::IceHypothermiaPlayer, &IH::IceHypothermiaTemplate>(
          MiniGameTypes::IceHypotermia),
      Game<TR::ToothRepairSettings, autoplay::ToothRepairPlayer, &TR::ToothRepairTemplate>(MiniGameTypes::ToothRepair),
      Game<WB::WhoBitMeSettings, autoplay::WhoBitMePlayer, &WB::WhoBitMeTemplate>(MiniGameTypes::WhoBitMe),
      Game<TN::TonsilRemoverSettings, autoplay::TonsilRemoverPlayer, &TN::TonsilRemoverTemplate>(
          MiniGameTypes::TonsilRemover),
      Game<TC::TattooCleaningSettings, autoplay::TattooCleaningPlayer, &TC::TattooCleaningTemplate>(
          MiniGameTypes::TattooCleaning),
      Game<SE::StretchERSettings, autoplay::StretchERPlayer, &SE::StretchERTemplate>(MiniGameTypes::StretchER),
      Game<SR::StretcherRescueSettings, autoplay::StretcherRescuePlayer, &SR::StretcherRescueTemplate>(
          MiniGameTypes::StretcherRescue),
      Game<SB::SunBurnSettings, autoplay::SunBurnPlayer, &SB::SunBurnTemplate>(MiniGameTypes::SunBurn),
      Game<SC::SerumCreationSettings, autoplay::SerumCreationPlayer, &SC::SerumCreationTemplate>(
          MiniGameTypes::SerumCreation),
      Game<RS::RingStuckSettings, autoplay::RingStuckPlayer, &RS::RingStuckTemplate>(MiniGameTypes::RingStuck),
      Game<PM::PrescriptionMasterSettings, autoplay::PrescriptionMasterPlayer, &PM::PrescriptionMasterTemplate>(
          MiniGameTypes::Prescription),
      Game<XP::XRayPlasterSettings, autoplay::XRayPlasterPlayer, &XP::XRayPlasterTemplate>(MiniGameTypes::XRayPlaster),
      Game<PR::PlasterRemovalSettings, autoplay::PlasterRemovalPlayer, &PR::PlasterRemovalTemplate>(
          MiniGameTypes::PlasterRemoval),
      Game<SM::StethoscopeMasterSettings, autoplay::StethoscopeMasterPlayer, &SM::StethoscopeMasterTemplate>(
          MiniGameTypes::StethoscopeMaster),
  };
  // Returned by reference, not by value: FindGame hands out the address of an entry, which would
  // dangle if each call produced its own copy of the vector.
  return table;
}

// Scans the table from the top, building it first if this is its earliest use. The result points
// into the shared table, so the caller must not delete it and need not copy it. Through it the
// caller can read the variants or make a template or player, but cannot change the entry.
const GameEntry* FindGame(MiniGameTypes type) {
  // The loop variable has to be a reference: with a copy, the returned address would be that of a
  // local that is gone after the return. The scan stops at the first match, so the earlier of two
  // equal kinds would win.
  for (const GameEntry& entry : GameTable())
    if (entry.type == type) return &entry;
  // A kind without a row is an ordinary outcome and is not logged here, so callers must test for
  // null before using the entry.
  return nullptr;
}

}  // namespace clinic
