#pragma once
// The keys of the game's short sounds; value i is the clip at position i of the
// sounds list, so values are never renumbered.
#include "core/config/EnumInfo.h"

namespace MiniGameSystem::GameData {

enum class SoundTypes : int {
  PopIt = 0,
  PopSoap = 1,
  SanderSoftObject = 2,
  SanderMidObject = 3,
  SanderHardObject = 4,
  JapanesePlaneDrag = 5,
  JapanesePlaneRelease = 6,
  PlasmaBallElectric = 7,
  PlasmaBallCollectStar = 8,
  SuccessSound = 9,
  Aaahhh = 10,
  EatSound = 11,
  LevelCompleted = 12,
  LevelFailed = 13,
  Slice = 14,
  CrashThings = 15,
  EatSound2 = 16,
  FidgetSpinner = 17,
  EatSound3 = 18,
  Squish = 19,
  HidrolikDrag = 20,
  Wilhelm = 21,
};

template <>
struct EnumInfo<SoundTypes> {
  static const engine::EnumTable<SoundTypes>& Table();
  static constexpr std::string_view FullName = "MiniGameSystem.GameData.SoundTypes";
};

}  // namespace MiniGameSystem::GameData
