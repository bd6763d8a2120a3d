#pragma once
// The pipette's tip: touching a source vial while empty sucks its liquid,
// touching the mixing vial while full drops it in. Each runs as a routine that
// takes the pipette from the finger, moves and squeezes it, and gives it back.
#include <string_view>

#include "minigames/allergy_alchemist/AllergyAlchemistSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

class LiquidDropperController;
class VialBehavior;

class LiquidDropperBehaviour : public engine::Component, public LiquidDropperSettings {
 public:
  static constexpr std::string_view IndicatorTrigger = "IndicatorStart";

  engine::Weak<engine::Renderer> _mat;                     // the liquid in the pipette
  engine::Weak<engine::GameObject> _filledColorTransform;  // its z scale shows the amount
  engine::Weak<LiquidDropperController> _liquidDropperController;
  engine::Weak<engine::SkinnedMeshRenderer> _blendShape;  // blend shape 0 squeezes the pump
  engine::Weak<engine::Animator> _indicatorAnim;

  void OnTriggerEnter(engine::Collider& other) override;

  engine::Routine VialSuckingPhases(engine::Weak<VialBehavior> vial);
  engine::Routine VialFillingPhases(engine::Weak<VialBehavior> vial);
  // The hint, the first time only.
  void ShowIndicator();
  void PumpReduceSize(float time);
  void PumpIncreaseSize(float time);

  bool IsEmpty() const { return _isEmpty; }
  int HoldingColorIndex() const { return _holdingColorIndex; }

 private:
  void TweenPump(float from, float to, float time);
  void TakeControl();

  bool _isEmpty = true;
  bool _indicatorShown = false;
  int _holdingColorIndex = 0;
};

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
