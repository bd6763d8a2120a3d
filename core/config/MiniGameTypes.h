#pragma once
// The 45 mini-game kinds. The value indexes the mini-game template list; the name
// keys per-game saved values, settings and rewarded-ad placements.
#include "core/config/EnumInfo.h"

namespace MiniGameSystem::GameData {

enum class MiniGameTypes : int {
  BugTherapy = 0,
  BabyDetector = 1,
  StethoscopeMaster = 2,
  PimpleBuster = 3,
  XRayPlaster = 4,
  SunBurn = 5,
  NailRemove = 6,
  FixMyVaricosis = 7,
  FeverDrop = 8,
  EarWax = 9,
  EyeTest = 10,
  MRIMachine = 11,
  TattooCleaning = 12,
  Syringe = 13,
  NailRepair = 14,
  EKGTest = 15,
  StretchER = 16,
  Reflex = 17,
  TonsilRemover = 18,
  WhoBitMe = 19,
  ToothRepair = 20,
  HairImplant = 21,
  PlasterRemoval = 22,
  PieringHero = 23,
  HyperTension = 24,
  MagnetCoin = 25,
  NurseInterview = 26,
  HospitalBed = 27,
  AsistTheSurgeon = 28,
  MicroscopeTap = 29,
  AllergyAlchemist = 30,
  HandWash = 31,
  HeadLouse = 32,
  HedgehogAttack = 33,
  Prescription = 34,
  BearTrap = 35,
  DentalTomography = 36,
  IceHypotermia = 37,
  PlasterPuzzle = 38,
  RingStuck = 39,
  CheckDraw = 40,
  ElectricityGrounding = 41,
  SerumCreation = 42,
  StretcherRescue = 43,
  LabColorSort = 44,
};

inline constexpr int MiniGameTypesCount = 45;

template <>
struct EnumInfo<MiniGameTypes> {
  static const engine::EnumTable<MiniGameTypes>& Table();
  static constexpr std::string_view FullName = "MiniGameSystem.GameData.MiniGameTypes";
};

// The game letter of a kind: bijective base 26 of value + 1 (0 "A", 25 "Z", 26 "AA", 44 "AS").
std::string GameLetterOf(MiniGameTypes type);
std::string GameLetterOfIndex(int miniGameTypeValue);

}  // namespace MiniGameSystem::GameData
