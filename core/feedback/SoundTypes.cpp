/*
 * Pairs each SoundTypes value with its name, so that code such as the animation event receiver can
 * check a number or look up a name.
 */
#include "core/feedback/SoundTypes.h"

namespace MiniGameSystem::GameData {

// A new enum value needs a row here too; without one, an animation event that passes its number is
// refused as undefined.
const engine::EnumTable<SoundTypes>& EnumInfo<SoundTypes>::Table() {
  // Built on the first call and then shared, so the returned reference stays valid for callers.
  static const engine::EnumTable<SoundTypes> table{
      {SoundTypes::PopIt, "PopIt"},
      {SoundTypes::PopSoap, "PopSoap"},
      {SoundTypes::SanderSoftObject, "SanderSoftObject"},
      {SoundTypes::SanderMidObject, "SanderMidObject"},
      {SoundTypes::SanderHardObject, "SanderHardObject"},
      {SoundTypes::JapanesePlaneDrag, "JapanesePlaneDrag"},
      {SoundTypes::JapanesePlaneRelease, "JapanesePlaneRelease"},
      {SoundTypes::PlasmaBallElectric, "PlasmaBallElectric"},
      {SoundTypes::PlasmaBallCollectStar, "PlasmaBallCollectStar"},
      {SoundTypes::SuccessSound, "SuccessSound"},
      {SoundTypes::Aaahhh, "Aaahhh"},
      {SoundTypes::EatSound, "EatSound"},
      {SoundTypes::LevelCompleted, "LevelCompleted"},
      {SoundTypes::LevelFailed, "LevelFailed"},
      {SoundTypes::Slice, "Slice"},
      {SoundTypes::CrashThings, "CrashThings"},
      {SoundTypes::EatSound2, "EatSound2"},
      {SoundTypes::FidgetSpinner, "FidgetSpinner"},
      {SoundTypes::EatSound3, "EatSound3"},
      {SoundTypes::Squish, "Squish"},
      {SoundTypes::HidrolikDrag, "HidrolikDrag"},
      {SoundTypes::Wilhelm, "Wilhelm"},
  };
  return table;
}

}  // namespace MiniGameSystem::GameData
