#pragma once
// What the three tools share: the move-in to the working place (input taken
// only when it ends), the move-out on Dispose, and the per-frame smoothing
// towards the target the finger sets.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/sun_burn/SunBurnSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

class SunBurnBehaviourBase : public engine::Component, public SunBurnToolSettings, public Common::WiredComponent {
 public:
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Vector3 _outPosition{0.0f, 0.0f, 0.0f};  // where it came from
  bool _isDisabled = true;

  virtual void Init(GenericInputHandler& inputHandler);
  virtual void Dispose();

  void ReportWiring(Common::WiringReport& /*report*/) override {}

 protected:
  // `localMoves`: the move-in and move-out run in the parent's space; `hideWhenOut`: deactivated at the end.
  SunBurnBehaviourBase(bool localMoves, bool hideWhenOut) : _localMoves(localMoves), _hideWhenOut(hideWhenOut) {}

  // At the end of the move-in: the tool's own subscriptions and set-up.
  virtual void OnArrived() = 0;
  virtual void Unsubscribe() = 0;

  // 1 - e^(-dampen × fixed step): the share each frame's smoothing closes.
  static float SmoothFactor(float dampenFactor);
  engine::Vector3 SmoothTowards(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity,
                                float dampenFactor) const;

 private:
  bool _localMoves;
  bool _hideWhenOut;
};

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
