/*
 * Gives a vial its two roles: a source that is sucked once and closed, and the mixing vial that
 * takes pours and blends their colours. The pipette calls FilledVialSuck on the first kind and
 * EmptyVialFilling on the second. VialFilledCompleted is raised when the mixture is reached, as
 * its colour blend begins.
 */
#include "minigames/allergy_alchemist/VialBehavior.h"

#include <string>

#include "minigames/common/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

void VialBehavior::Start() {
  if (_index == MixingIndex && _colors.size() <= MixingIndex)
    engine::Debug::LogErrorFormat(
        "AllergyAlchemist VialBehavior: the mixing vial has {} colours, needs 4; its liquid keeps its colour",
        _colors.size());
}

engine::Color VialBehavior::LiquidColor() const {
  engine::Renderer* liquid = _mat.Get();
  return liquid ? liquid->material().color() : engine::Color::clear;
}

void VialBehavior::SetLiquidColor(engine::Color color) {
  if (engine::Renderer* liquid = _mat.Get()) liquid->material().SetColor(color);
}

// Returns a pointer into _colors, or null after logging when the index is out of range; callers
// then keep the present colour.
const engine::Color* VialBehavior::ColorOf(int i) const {
  if (i >= 0 && static_cast<std::size_t>(i) < _colors.size()) return &_colors[static_cast<std::size_t>(i)];
  engine::Debug::LogErrorFormat("AllergyAlchemist VialBehavior: no colour {} among the vial's {}", i, _colors.size());
  return nullptr;
}

void VialBehavior::PlayAnimation(std::string_view trigger) {
  if (engine::Animator* anim = _anim.Get()) anim->SetTrigger(trigger);
}

void VialBehavior::FilledVialSuck() {
  // With its collider off, an emptied source can't trigger the pipette again.
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
  PlayAnimation("VialLevel1");
  Common::After(*this, _lidCloseDelay, [](VialBehavior& vial) {
    if (engine::Animator* cap = vial._capAnimator.Get()) cap->SetTrigger(LidClosedTrigger);
  });
}

// Pouring index 1 and then 2 shows the path: the first pour sets colour 1 at once and _colorCount
// to 1, the second blends to the colour at MixingIndex and completes the stage.
void VialBehavior::EmptyVialFilling(int newColorIndex, float lerpTime) {
  ++_animCounter;
  if (_isEmpty) {
    _isEmpty = false;
    if (const engine::Color* color = ColorOf(newColorIndex)) SetLiquidColor(*color);
    if (newColorIndex != 0) _colorCount = 1;
  } else {
    const engine::Color from = LiquidColor();
    engine::Color to = from;
    bool completed = false;
    if ((newColorIndex == 1 || newColorIndex == 2) && _colorCount == 1) {
      if (const engine::Color* mixture = ColorOf(MixingIndex)) to = *mixture;
      completed = true;
    } else if (newColorIndex != 0) {
      if (const engine::Color* color = ColorOf(newColorIndex)) to = *color;
      _colorCount = 1;
    } else {
      // Index 0 leaves the target equal to the current colour, so the vial looks unchanged but now
      // counts as holding one colour.
      _colorCount = 1;
    }
    if (engine::Renderer* liquid = _mat.Get()) {
      // A blend from the previous pour may still be running; the new one takes over from the
      // colour it had reached, so nothing jumps.
      engine::Tween::Cancel(liquid->gameObject());
      engine::Weak<VialBehavior> self(this);
      engine::Tween::Value(liquid->gameObject(), from, to, lerpTime).SetOnUpdate([self](engine::Color c) {
        if (VialBehavior* vial = self.Get()) vial->SetLiquidColor(c);
      });
    }
    // The mixture is made whatever colour the table could give it: the stage never locks.
    if (completed) VialFilledCompleted.Raise();
  }
  // Pours one to three play VialLevel1 to VialLevel3; later ones still change the colour but play
  // no level animation.
  if (_animCounter <= 3) PlayAnimation("VialLevel" + std::to_string(_animCounter));
}

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
