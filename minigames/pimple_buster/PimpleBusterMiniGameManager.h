#pragma once
// The pimple game: plays the level set-up at the variant index. After the
// camera's intro the level runs its squeeze stage (reported as the one stage)
// and its cream stage; the first pimple shows the tutorial hand until a
// downward swipe; at the end doctor, patient and room play their outros and
// the game is won. It cannot be failed.
#include <vector>

#include "minigames/common/ManagerStyles.h"
#include "minigames/pimple_buster/PimpleBusterSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

class PimpleBusterLevelManager;

class PimpleBusterMiniGameManager : public Common::KitMiniGameManager, public PimpleBusterManagerSettings {
 public:
  static constexpr std::string_view DoctorOutro = "DoctorOutro";
  static constexpr std::string_view PatientOutro = "PatientOutro";
  static constexpr std::string_view EnvironmentOutro = "EnvironmentOutro";

  // Set with the scene.
  engine::Weak<engine::Animator> _environmentAnim;
  engine::Weak<engine::Animator> _tutorial;  // its object is the tutorial hand
  engine::Weak<engine::Animator> _patientAnim;
  engine::Weak<engine::Animator> _doctorAnim;
  std::vector<engine::Weak<PimpleBusterLevelManager>> _levels;
  // 0: the normal look, 1: the rewarded item's look.
  std::vector<engine::Weak<engine::GameObject>> _rewardedObjects;

  PimpleBusterLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

  void OnStageCompleted() { StageCompleted(true); }
  void ActivateTutorialHand();
  void DeactivateTutorialHand();
  void OnFinished();

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;

 private:
  void ShowLook();
  void ShowTutorialHand(bool shown);
  engine::Routine WaitUntilCameraAnimated();

  engine::Weak<PimpleBusterLevelManager> _currentLevel;
};

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
