#pragma once
// The band-aid: it comes onto the spot, and after its entry sideways drags
// draw it over the spot (a leftward drag takes it back); drawn to the end it
// reports BandageLevelEnded.
#include <string_view>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/piercing_hero/PiercingHeroSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/input/PointerEventData.h"

namespace engine {
class Animator;
}

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

class BandAidBehaviour : public engine::Component, public BandAidSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view EnterTrigger = "BandAidEnter";
  static constexpr std::string_view ProgressParameter = "Progress";

  engine::Event<> BandageLevelEnded;

  engine::Weak<engine::Animator> _anim;
  engine::Weak<GenericInputHandler> _inputManager;
  float _animationProgress = 0.0f;

  void Initialize();
  void Drag(engine::PointerEventData& data);
  void ReportWiring(Common::WiringReport& report) override;

 private:
  engine::Routine Enter();
  engine::Routine Haptic();
  void WriteProgress(float value);
};

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
