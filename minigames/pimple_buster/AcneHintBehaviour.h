#pragma once
// The cream hint over a pimple: popped in by the first touch of any collider,
// it fills down while the tube (layer 8) touches it, keeps its place when the
// contact ends, and shrinks away once covered.
#include <string_view>

#include "core/utilities/TweenWrapper.h"
#include "minigames/common/Wiring.h"
#include "minigames/pimple_buster/PimpleBusterSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

class AcneHintBehaviour : public engine::Component, public AcneHintSettings, public Common::WiredComponent {
 public:
  AcneHintBehaviour() : Component(NoUpdates{}) {}

  // The hint is done.
  engine::Event<> OnHintFound;

  // Set with the scene.
  engine::Weak<engine::SpriteRenderer> _fillSprite;  // "_Fill": the part still to cover
  engine::Weak<engine::SpriteRenderer> _cream;       // alpha 1 - "_Fill"
  engine::Weak<engine::SphereCollider> _collider;

  engine::Vector3 _initScale{1.0f, 1.0f, 1.0f};
  float _currentPercentage = 1.0f;
  float _remainingTime = 0.0f;
  bool _isInitScale = false;
  MiniGameSystem::Utilities::TweenWrapper _tween;

  // Hidden (scale zero) until something touches it.
  void Initialize();
  // Takes contacts for the cream stage.
  void Activate();
  float GetFloat() const;
  void SetFloat(float value);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Covered();
};

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
