#pragma once
// The small trigger relays of the scene: each sits on a trigger collider and
// hands a contact to the piece of the game it belongs to.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {
class Hair;
class NeedleController;
}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts::Triggers {

// On a hair's collider: what the shaver's blade finds.
class HairTrigger : public engine::Component {
 public:
  engine::Weak<FixMyVaricosisScripts::Hair> _hair;
  FixMyVaricosisScripts::Hair* Hair() const { return _hair.Get(); }
};

// On the shaver's blade: cuts each hair it enters.
class ShaverTrigger : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

// On the needle's tip: what a vein feels going in, staying and coming out.
class NeedleTrigger : public engine::Component {
 public:
  engine::Weak<NeedleController> _needleController;

  void OnNeedleEnterVein();
  void OnNeedleExitVein();
  void OnNeedleGettingLiquid();
};

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts::Triggers
