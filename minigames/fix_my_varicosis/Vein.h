#pragma once
// One vein of the leg: a tube along a path, a highlight whose "_Fill" shows
// what is left, and the trigger the needle drains it through. A vein empties
// from its start, one hundredth per physics step of contact.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Renderer.h"
#include "platform/spline/SplineTube.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

namespace Triggers {
class VeinTrigger;
}

struct VeinSettings {
  float _popSeconds = 0.3f;  // the highlight grows in and shrinks away
};

class Vein : public engine::Component, public VeinSettings, public Common::WiredComponent {
 public:
  // Physics steps of contact that drain a vein.
  static constexpr int SuckSteps = 100;

  engine::Weak<engine::spline::SplineTube> _tubeGenerator;
  engine::Weak<Triggers::VeinTrigger> _veinTrigger;
  engine::Weak<engine::Renderer> _fillRenderer;

  // The highlight pops in, then the vein takes the needle.
  void Activate();
  void Complete();
  // After `steps` steps of contact.
  void OnVeinSuck(int steps);

  void ReportWiring(Common::WiringReport& report) override;

 private:
  engine::Vector3 _highlightScale{1.0f, 1.0f, 1.0f};
};

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
