#pragma once
// The sock stage: upward drags pull the compression sock over the leg; it never
// rolls back down.
#include <functional>

#include "core/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

class BearTrapCompressionSock : public engine::Component {
 public:
  // At or below this weight the sock is on.
  static constexpr float OnWeight = 0.1f;

  BearTrapCompressionSock() : Component(NoUpdates{}) {}

  engine::Event<> OnSockPhaseComplete;

  void Init(GenericInputHandler& input, std::function<void()> onSelected);
  void OnDragged(engine::PointerEventData& data);
  void SetBlendShape(float amount);
  void Dispose();
  bool CheckIfBlendComplete() const;

  // Set with the scene.
  engine::Weak<engine::SkinnedMeshRenderer> _meshRenderer;
  float _blendStep = 0.1f;  // weight per pixel of upward drag
  int _blendIndex = 0;

 private:
  engine::Weak<GenericInputHandler> _inputHandler;
};

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
