#pragma once
// A vial on the table. A source vial (index 0, 1 or 2) gives its liquid once;
// the mixing vial (index 3) takes drops and raises VialFilledCompleted when the
// drop that brings in the second of vials 1 and 2 makes the mixture.
#include <string_view>
#include <vector>

#include "minigames/allergy_alchemist/AllergyAlchemistSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

class VialBehavior : public engine::Component, public VialSettings {
 public:
  static constexpr int MixingIndex = 3;
  static constexpr std::string_view LidClosedTrigger = "LidClosed";

  engine::Weak<engine::Renderer> _mat;  // the liquid's renderer; its material carries the colour
  engine::Weak<engine::Animator> _anim;
  engine::Weak<engine::Animator> _capAnimator;
  engine::Weak<engine::Collider> _collider;
  int _index = 0;
  std::vector<engine::Color> _colors;  // the mixing vial's: one per source vial, then the mixture

  engine::Event<> VialFilledCompleted;

  void Start() override;

  // A source vial gives its liquid: no second time, its level drops, its lid closes.
  void FilledVialSuck();
  // The mixing vial takes a drop of source vial `newColorIndex`.
  void EmptyVialFilling(int newColorIndex, float lerpTime);
  void PlayAnimation(std::string_view trigger);
  void CompleteVialStage() { VialFilledCompleted.Raise(); }

  engine::Color LiquidColor() const;
  bool IsEmpty() const { return _isEmpty; }
  int ColorCount() const { return _colorCount; }
  int AnimCounter() const { return _animCounter; }

 private:
  void SetLiquidColor(engine::Color color);
  // The colour of source vial i; none (and a log line) when the table has no such entry.
  const engine::Color* ColorOf(int i) const;

  bool _isEmpty = true;
  int _colorCount = 0;
  int _animCounter = 0;
};

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
