#pragma once
// The level's flow: the pieces come out (three rings and the stick, counted
// down), the roll-on cleans the red skin, the band-aid is drawn over the spot;
// each stage gains its score, then the end animations play and the game is won.
// The rewarded patient brings its own pieces and band-aid.
#include <string_view>
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/piercing_hero/PiercingHeroSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Animator;
}

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

class BandAidBehaviour;
class RingPiercingBehaviour;
class RollOnController;
class StickPiercingBehaviour;

class PiercingHeroGameplayManager : public engine::Component,
                                    public PiercingHeroGameplaySettings,
                                    public Common::WiredComponent {
 public:
  static constexpr std::string_view CameraRollonTrigger = "CameraRollon";
  static constexpr std::string_view CameraGameEndTrigger = "CameraGameEnd";
  static constexpr std::string_view PatientGameEndTrigger = "PiercedManGameEnd";

  using Rings = std::vector<engine::Weak<RingPiercingBehaviour>>;

  Rings _ringPiercingBehaviour;
  engine::Weak<StickPiercingBehaviour> _stickPiercingBehaviour;
  engine::Weak<BandAidBehaviour> _bandAidBehaviour;
  Rings _ringPiercingBehaviourRewarded;
  engine::Weak<StickPiercingBehaviour> _stickPiercingBehaviourRewarded;
  engine::Weak<BandAidBehaviour> _bandAidBehaviourRewarded;
  engine::Weak<engine::GameObject> _rewardedChar;
  engine::Weak<engine::GameObject> _defaultChar;
  engine::Weak<RollOnController> _rollOnController;
  engine::Weak<engine::Animator> _cameraAnimator;
  engine::Weak<engine::Animator> _patientAnimator;
  engine::Weak<engine::Animator> _patientAnimatorRewarded;
  bool _rewardedGameplay = false;

  void Start() override;
  void SwitchToRewarded();
  void OnRemovingLevelStarted();
  void RemovalCounter();
  void OnRemovingLevelCompleted();
  void OnCleaningLevelStarted();
  void OnCleaningLevelEnded();
  void OnBandageLevelStarted();
  void OnBandageLevelEnded();
  engine::Routine FinishGameFlow();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Count(const Rings& rings, StickPiercingBehaviour* stick, bool on);
  void GainStageScore();
  static void Trigger(engine::Weak<engine::Animator>& animator, std::string_view name);
};

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
