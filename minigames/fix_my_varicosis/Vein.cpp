/*
 * Shows a vein's life through its highlight, tube and trigger: it pops in, drains in proportion to
 * the steps counted by its trigger, then closes. The trigger is switched on only after the pop-in
 * ends.
 */
#include "minigames/fix_my_varicosis/Vein.h"

#include "minigames/common/TemplateBuilder.h"
#include "minigames/fix_my_varicosis/VeinTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

void Vein::Activate() {
  engine::Renderer* highlight = _fillRenderer.Get();
  if (!highlight) return;
  engine::GameObject& object = highlight->gameObject();
  // Read before the scale is zeroed, because it is the tween's goal; a second call during a tween
  // would store a partly grown size.
  _highlightScale = object.transform().localScale();
  object.transform().SetLocalScale(engine::kZero);
  object.SetActive(true);
  engine::Weak<Vein> self(this);
  engine::Tween::Scale(object, _highlightScale, _popSeconds).SetOnComplete([self] {
    if (Vein* vein = self.Get())
      if (Triggers::VeinTrigger* trigger = vein->_veinTrigger.Get()) trigger->gameObject().SetActive(true);
  });
}

void Vein::Complete() {
  // Switched off before the shrink starts, so the needle finds no trigger on a vanishing vein.
  if (Triggers::VeinTrigger* trigger = _veinTrigger.Get()) trigger->gameObject().SetActive(false);
  if (engine::Renderer* highlight = _fillRenderer.Get())
    engine::Tween::Scale(highlight->gameObject(), engine::kZero, _popSeconds);
}

void Vein::OnVeinSuck(int steps) {
  // Divided as floats: 25 of 100 steps give 0.25, so the fill falls to 0.75 and the tube begins a
  // quarter along.
  const float drained = static_cast<float>(steps) / static_cast<float>(SuckSteps);
  if (engine::Renderer* highlight = _fillRenderer.Get())
    highlight->material().SetFloat(Common::FillProperty, 1.0f - drained);
  if (engine::spline::SplineTube* tube = _tubeGenerator.Get()) tube->SetClipRange(drained, tube->ClipTo());
}

void Vein::ReportWiring(Common::WiringReport& report) {
  report.Need("_tubeGenerator", static_cast<bool>(_tubeGenerator));
  report.Need("_veinTrigger", static_cast<bool>(_veinTrigger));
  report.Need("_fillRenderer", static_cast<bool>(_fillRenderer));
}

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
