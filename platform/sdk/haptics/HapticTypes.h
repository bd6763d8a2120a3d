#pragma once
// The haptic patterns a phone offers by name; the values are part of saved scene
// data and callers' tables, so they never change.
namespace engine::sdk {

enum class HapticTypes : int {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = 9,
};

}  // namespace engine::sdk
