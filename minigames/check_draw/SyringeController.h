#pragma once
// One syringe of the heart-rate stage: holding it pushes the plunger in and
// empties it; what is gone from it moves the heart rate.
#include "core/utilities/TweenWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

enum class SyringeType { Default = 0, Adrenaline = 1, Sedative = 2 };

struct SyringeSettings {
  float _offsetY = 0.0946f;  // plunger travel
  SyringeType _syringeType = SyringeType::Default;
  float _rhythmMultiplier = 40.0f;  // heart-rate change of a whole syringe
  float _selectFuncDelayTime = 0.35f;
  float _fillTime = 4.5f;  // seconds to empty a full syringe
};

class SyringeController : public engine::Component, public SyringeSettings {
 public:
  // Below this fraction a syringe counts as empty.
  static constexpr float EmptyFraction = 0.01f;

  SyringeController() : Component(NoUpdates{}) {}

  engine::Event<float> OnSerumFilled;  // the fraction still in the syringe

  void Init();
  void OnSelected();
  void OnReleased();
  void ControlDeactivate();
  // Back to full, as at the start, so a heart rate the syringes left out of
  // reach can be tried again.
  void Refill();

  SyringeType Type() const { return _syringeType; }
  float RhythmMultiplier() const { return _rhythmMultiplier; }
  float CurrentPercentage() const { return _currentPercentage; }
  float RemainingTime() const { return _remainingTime; }
  bool Selected() const { return _selected; }
  // A syringe below the empty fraction can no longer be pressed.
  bool CanEmpty() const { return _currentPercentage >= EmptyFraction; }

  // Set with the scene.
  engine::Weak<engine::SkinnedMeshRenderer> _liquidMesh;
  engine::Weak<engine::Transform> _movingPart;

 private:
  void Push(float value);

  MiniGameSystem::Utilities::TweenWrapper _tween;
  float _localY = 0.0f;
  float _currentPercentage = 1.0f;
  float _remainingTime = 0.0f;
  float _percentage = 1.0f;
  bool _selected = false;
  bool _selectionFuncIsBusy = false;
};

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
