#pragma once
// The level's flow: the nail out (a stage and its score, then the roll-on),
// the wound healed (the roll-on goes, the left plaster comes, its score and a
// stage), the left plaster on (the right one comes, the wound half fades), the
// right plaster on (the wound fades out and the level is won).
#include "minigames/common/Wiring.h"
#include "minigames/nail_remove/NailRemoveSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

class PincherBehaviour;
class PlasterBandBehaviour;
class RollOnController;
class WoundBehaviour;

class NailRemoveGameplayManager : public engine::Component,
                                  public NailRemoveGameplaySettings,
                                  public Common::WiredComponent {
 public:
  engine::Weak<PincherBehaviour> _pincherBehaviour;
  engine::Weak<RollOnController> _rollOnController;
  engine::Weak<WoundBehaviour> _woundBehaviour;
  engine::Weak<engine::SpriteRenderer> _woundSprite;
  engine::Weak<PlasterBandBehaviour> _leftPlaster;
  engine::Weak<PlasterBandBehaviour> _rightPlaster;

  void Start() override;
  void OnNailRemoved();
  void OnWoundHealed();
  void OnLeftPlasterCompleted();
  void OnRightPlasterCompleted();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void FadeWound(float from, float to);
};

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
