#pragma once
// The search drag of the squeezing tool: while searching, drags move the tool
// over the face, and the first pimple its trigger meets is found (its collider
// switched off, so it is never found again).
#include "minigames/pimple_buster/ScreenSideDrag.h"
#include "platform/engine/Event.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

class AcneBehaviour;

class SearchingMovement : public ScreenSideDrag {
 public:
  SearchingMovement() : ScreenSideDrag(Turn::LeftToRight) {}

  engine::Event<AcneBehaviour&, engine::Transform&> OnAcneFound;

  // Off: the component disabled and no drags taken.
  void Initialize();
  // Takes drags from where the tool is now.
  void Activate();
  void Deactivate();

  // Only while searching: a pimple met while the tool snaps or squeezes stays to be found.
  void OnTriggerEnter(engine::Collider& other) override { Meet(other); }
  // A pimple the tool already lies on when searching starts again is found too.
  void OnTriggerStay(engine::Collider& other) override { Meet(other); }

 protected:
  engine::Vector3 Goal(const engine::Transform& target) const override { return target.position() - _offset; }
  engine::Transform* Turned() override { return &transform(); }

 private:
  void Meet(engine::Collider& other);
};

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
