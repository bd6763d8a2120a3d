#pragma once
// One level's sequencer: the suction cup on the arm, then the salve on the
// neck's bites, then the epipen in the leg, with the camera moving between
// them, a stage mark after each, and the finish through the manager.
#include <string_view>
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/who_bit_me/WhoBitMeSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

class WhoBiteCupBehaviour;
class WhoBiteEpipenController;
class WhoBiteSalveController;
class WhoBiteWoundedBehaviour;
class WhoBitMeMinigameManager;

class WhoBiteLevelManager : public engine::Component, public WhoBiteLevelSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view ArmToNeckTrigger = "ArmToNeck";
  static constexpr std::string_view NeckToLegTrigger = "NeckToLeg";
  static constexpr std::string_view FinishTrigger = "Finish";
  static constexpr std::string_view OpenTrigger = "Open";
  static constexpr std::string_view CloseTrigger = "Close";

  engine::Weak<WhoBiteCupBehaviour> _cupBehaviour;
  engine::Weak<WhoBiteSalveController> _salveController;
  engine::Weak<WhoBiteEpipenController> _epipen;
  engine::Weak<WhoBiteWoundedBehaviour> _wounded;
  engine::Weak<engine::Animator> _camAnim;
  engine::Weak<engine::Animator> _uiAnim;
  std::vector<engine::Weak<engine::Animator>> _uiAnims;  // stage marks, enabled one by one
  engine::Weak<GenericInputHandler> _inputHandler;

  // Started by its manager, with the game's one touch input.
  void Init(WhoBitMeMinigameManager& manager);
  void Init(GenericInputHandler* inputHandler);
  void OnCupStageCompleted();
  void OnBugStageCompleted();
  void LastStageCompleted();
  void PlayUIAnim();
  void SetActiveUI(bool active);

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void CameraTrigger(std::string_view trigger);
  void StageDone(bool withScore);
};

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
