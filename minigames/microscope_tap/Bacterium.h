#pragma once
// One bacterium under the microscope: a press makes an infected one harmless
// (it plays its destruction and says so once); it scales in at the start of
// its stage, or a moment later when it pops in late. Its collider stays on
// its own object, so a late one takes presses before it has scaled in.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"

namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts {

struct BacteriumSettings {
  bool _isInfected = true;
  bool _isAdditional = false;  // pops in late
  float additionalSpawnDelay = 0.5f;
  float _scaleUpSeconds = 0.5f;
};

class Bacterium : public engine::Component,
                  public engine::IPointerDownHandler,
                  public BacteriumSettings,
                  public Common::WiredComponent {
 public:
  // The animator trigger of the destruction.
  static constexpr std::string_view Destroy1 = "Destroy";

  Bacterium() : Component(NoUpdates{}) {}

  engine::Event<> OnBacteriaHarmless;

  // Set with the scene: its transform is the one scaled.
  engine::Weak<engine::Animator> _animator;

  bool IsInfected() const { return _isInfected; }
  bool IsAdditional() const { return _isAdditional; }

  void MakeHarmless();
  void DoScaleUp();
  void AdditionalSpawn();

  void OnPointerDown(engine::PointerEventData& data) override;
  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts
