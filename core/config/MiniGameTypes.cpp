/*
 * Supplies the names of the mini-game kinds and turns a kind's number into its game letters. The
 * letters follow from the numeric value alone and not from the table, so reordering the table
 * changes nothing, while renumbering the enum shifts the letters away from the level identifiers
 * that carry them.
 */
#include "core/config/MiniGameTypes.h"

namespace MiniGameSystem::GameData {

const engine::EnumTable<MiniGameTypes>& EnumInfo<MiniGameTypes>::Table() {
  // Initialised once, on first use, and shared by later callers. The names also key saved values,
  // settings and ad placements, so even an odd spelling has to stay: a corrected name would no
  // longer find what was stored under the old one.
  static const engine::EnumTable<MiniGameTypes> table{
      {MiniGameTypes::BugTherapy, "BugTherapy"},
      {MiniGameTypes::BabyDetector, "BabyDetector"},
      {MiniGameTypes::StethoscopeMaster, "StethoscopeMaster"},
      {MiniGameTypes::PimpleBuster, "PimpleBuster"},
      {MiniGameTypes::XRayPlaster, "XRayPlaster"},
      {MiniGameTypes::SunBurn, "SunBurn"},
      {MiniGameTypes::NailRemove, "NailRemove"},
      {MiniGameTypes::FixMyVaricosis, "FixMyVaricosis"},
      {MiniGameTypes::FeverDrop, "FeverDrop"},
      {MiniGameTypes::EarWax, "EarWax"},
      {MiniGameTypes::EyeTest, "EyeTest"},
      {MiniGameTypes::MRIMachine, "MRIMachine"},
      {MiniGameTypes::TattooCleaning, "TattooCleaning"},
      {MiniGameTypes::Syringe, "Syringe"},
      {MiniGameTypes::NailRepair, "NailRepair"},
      {MiniGameTypes::EKGTest, "EKGTest"},
      {MiniGameTypes::StretchER, "StretchER"},
      {MiniGameTypes::Reflex, "Reflex"},
      {MiniGameTypes::TonsilRemover, "TonsilRemover"},
      {MiniGameTypes::WhoBitMe, "WhoBitMe"},
      {MiniGameTypes::ToothRepair, "ToothRepair"},
      {MiniGameTypes::HairImplant, "HairImplant"},
      {MiniGameTypes::PlasterRemoval, "PlasterRemoval"},
      {MiniGameTypes::PieringHero, "PieringHero"},
      {MiniGameTypes::HyperTension, "HyperTension"},
      {MiniGameTypes::MagnetCoin, "MagnetCoin"},
      {MiniGameTypes::NurseInterview, "NurseInterview"},
      {MiniGameTypes::HospitalBed, "HospitalBed"},
      {MiniGameTypes::AsistTheSurgeon, "AsistTheSurgeon"},
      {MiniGameTypes::MicroscopeTap, "MicroscopeTap"},
      {MiniGameTypes::AllergyAlchemist, "AllergyAlchemist"},
      {MiniGameTypes::HandWash, "HandWash"},
      {MiniGameTypes::HeadLouse, "HeadLouse"},
      {MiniGameTypes::HedgehogAttack, "HedgehogAttack"},
      {MiniGameTypes::Prescription, "Prescription"},
      {MiniGameTypes::BearTrap, "BearTrap"},
      {MiniGameTypes::DentalTomography, "DentalTomography"},
      {MiniGameTypes::IceHypotermia, "IceHypotermia"},
      {MiniGameTypes::PlasterPuzzle, "PlasterPuzzle"},
      {MiniGameTypes::RingStuck, "RingStuck"},
      {MiniGameTypes::CheckDraw, "CheckDraw"},
      {MiniGameTypes::ElectricityGrounding, "ElectricityGrounding"},
      {MiniGameTypes::SerumCreation, "SerumCreation"},
      {MiniGameTypes::StretcherRescue, "StretcherRescue"},
      {MiniGameTypes::LabColorSort, "LabColorSort"},
  };
  return table;
}

namespace {
// Makes the EnumType::Of call happen during static initialisation; the reference itself is not
// used.
[[maybe_unused]] const EnumType& registered = EnumType::Of<MiniGameTypes>();
}

// Builds the letters from last to first. There is no zero digit in this numbering, which is why 1
// is subtracted before both the remainder and the division. For 44, n is 45: 44 % 26 = 18 gives
// 'S', 44 / 26 = 1 gives 'A' in front, and 0 / 26 ends the loop with "AS".
std::string GameLetterOfIndex(int miniGameTypeValue) {
  std::string letters;
  // Starting at value + 1 makes 0 yield "A". A negative value starts at 0 or below, so the loop is
  // skipped and the result is empty.
  for (int n = miniGameTypeValue + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  // Not limited to defined kinds: 45 gives "AT", the prefix of the level ATz, which belongs to no
  // kind.
  return letters;
}

// The cast passes on the enum's number, so the letters depend on the explicit values in the
// header.
std::string GameLetterOf(MiniGameTypes type) { return GameLetterOfIndex(static_cast<int>(type)); }

}  // namespace MiniGameSystem::GameData
