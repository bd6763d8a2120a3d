/*
 * Lowers one blend shape weight as the player drags upward, and ends the stage once the weight is
 * nearly zero. Init hooks the drag and first-touch events, OnDragged scales the movement, and
 * SetBlendShape applies it and checks for completion.
 */
#include "minigames/bear_trap/BearTrapCompressionSock.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

void BearTrapCompressionSock::Init(GenericInputHandler& input, std::function<void()> onSelected) {
  _inputHandler = &input;
  gameObject().SetActive(true);
  input.OnDrag.Add(this, &BearTrapCompressionSock::OnDragged);
  input.RegisterFirstTouch();
  input.OnFirstTouch.Add(this, [onSelected = std::move(onSelected)](engine::PointerEventData&) {
    if (onSelected) onSelected();
  });
}

void BearTrapCompressionSock::OnDragged(engine::PointerEventData& data) {
  // Downward movement is dropped here; a negative step would raise the weight again.
  if (data.delta.y < 0.0f) return;
  SetBlendShape(data.delta.y * _blendStep);
}

void BearTrapCompressionSock::SetBlendShape(float amount) {
  engine::SkinnedMeshRenderer* mesh = _meshRenderer.Get();
  if (!mesh) return;
  // The weight counts down: at 100, a 50 pixel drag with step 0.1 subtracts 5 and leaves 95.
  mesh->SetBlendShapeWeight(_blendIndex, engine::Clamp(mesh->GetBlendShapeWeight(_blendIndex) - amount, 0.0f, 100.0f));
  if (CheckIfBlendComplete()) Dispose();
}

bool BearTrapCompressionSock::CheckIfBlendComplete() const {
  const engine::SkinnedMeshRenderer* mesh = _meshRenderer.Get();
  return mesh && mesh->GetBlendShapeWeight(_blendIndex) <= OnWeight;
}

void BearTrapCompressionSock::Dispose() {
  // Unhooking comes before the event, so later drags cannot complete the stage a second time.
  if (GenericInputHandler* input = _inputHandler.Get()) input->OnDrag.Remove(this, &BearTrapCompressionSock::OnDragged);
  OnSockPhaseComplete.Raise();
}

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
