#pragma once
// A tube on the rack that the player taps: the first tap lifts it, a tap on
// another tube pours the lifted tube's top colour there when it fits (the
// target rises, the lifted tube goes over it and pours, both go back), and a
// tap on the lifted tube or on a tube that cannot take the colour lowers it.
#include "minigames/common/SingleFingerInput.h"
#include "minigames/common/Wiring.h"
#include "minigames/lab_color_sort/LabColorSortSettings.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts {

class ColorSortTubeBehaviour;

// A one-finger input on the tube's collider: only the touch down does anything.
class ColorSortTubeController : public Common::SingleFingerInput,
                                public ColorSortTubeControllerSettings,
                                public Common::WiredComponent {
 public:
  engine::Event<> OnFillStarted;
  engine::Event<> OnFillEnd;
  engine::Event<> OnTubeFilled;

  engine::Weak<ColorSortTubeBehaviour> _tubeBehaviour;
  engine::Weak<engine::Collider> _collider;
  engine::Weak<engine::Transform> _targetMovePos;
  engine::Vector3 _startPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _moveStartPosition{0.0f, 0.0f, 0.0f};

  // The lifted tube, none when no tube is lifted.
  static ColorSortTubeController* Selected() { return statics->_selected.Get(); }
  // The lifted tube's liquid, and this tube's.
  ColorSortTubeBehaviour* FirstTube() const;
  ColorSortTubeBehaviour* SecondTube() const { return _tubeBehaviour.Get(); }

  void Init();
  void SetActiveInputs(bool active);

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnObjectDragged(engine::PointerEventData& /*data*/) override {}
  void OnObjectSelected(engine::PointerEventData& data) override;

 private:
  struct StaticState {
    engine::Weak<ColorSortTubeController> _selected;
  };
  static inline engine::Statics<StaticState> statics;

  engine::TweenDescr Lift();
  static void LowerSelected();
  void ReceivePour(ColorSortTubeController& lifted);
  void PourEnded(ColorSortTubeController& lifted);
};

}  // namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts
