#pragma once
// The serum bag: swells with every push of a syringe.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

class SerumBehaviour : public engine::Component {
 public:
  SerumBehaviour() : Component(NoUpdates{}) {}

  // Adds (1 - fraction left) / 2 to the bag's blend shape, without a bound.
  void FillSerum(float addedPercentage) {
    if (engine::SkinnedMeshRenderer* mesh = _mesh.Get())
      mesh->SetBlendShapeWeight(0, mesh->GetBlendShapeWeight(0) + (1.0f - addedPercentage) * 0.5f);
  }

  engine::Weak<engine::SkinnedMeshRenderer> _mesh;
};

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
