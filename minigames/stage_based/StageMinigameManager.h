#pragma once
// The manager of a stage-based mini-game: hands the level index to its picker
// and turns the picker's finish into the mini-game's finish (a failure opens the
// second chance). The game's named manager adds its static Instance with
// StageInstance.
#include "core/minigame/MiniGameManager.h"
#include "minigames/common/InstanceHolder.h"
#include "minigames/common/Wiring.h"
#include "minigames/stage_based/StageChainRules.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace MiniGames::StageBased {

class StageGameplay;

class StageMinigameManager : public MiniGameSystem::MiniGameManager, public Common::WiredComponent {
 public:
  engine::Weak<engine::Camera> _miniGameCamera;
  engine::Weak<engine::Canvas> _miniGameCanvas;
  engine::Weak<StageGameplay> _gameplay;

  engine::Camera* MiniGameCamera() override;
  engine::Canvas* MiniGameCanvas() override;
  bool HasFailScreen() override { return _rules.hasFailScreen; }
  bool HideRestartButton() override { return false; }
  bool HasOwnKeyCollectionImplementation() override { return false; }
  bool HasOwnRestartSystem() override { return false; }

  // The handler of the picker's FinishGameplay.
  void FinishGame(bool isSuccess);
  // What the game's static Completestage reaches.
  void ReportStage(bool isSuccess) { StageCompleted(isSuccess); }

  const StageChainRules& Rules() const { return _rules; }
  void ReportWiring(Common::WiringReport& report) override;

 protected:
  explicit StageMinigameManager(const StageChainRules& rules) : _rules(rules) {}

  // Stores the instance, then hands the index to the picker.
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}
  virtual void StoreInstance() = 0;

 private:
  const StageChainRules& _rules;
};

// The static Instance of the game's manager `Self` and the two static reports the
// game's classes call; reset with every world.
template <class Self>
class StageInstance : public Common::InstanceHolder<Self> {
 public:
  using Common::InstanceHolder<Self>::Instance;

  static void Completestage(bool isSuccess) {
    if (Self* manager = Instance.Get()) manager->ReportStage(isSuccess);
  }
  // With the mini-game's default feedback list.
  static void ScoreGain(int value) {
    if (Self* manager = Instance.Get()) manager->GainScore(value, {});
  }
};

// A game's manager: `class FeverDrop_MinigameManager : public StageManagerOf<FeverDrop_MinigameManager>`.
template <class Self>
class StageManagerOf : public StageMinigameManager, public StageInstance<Self> {
 protected:
  explicit StageManagerOf(const StageChainRules& rules) : StageMinigameManager(rules) {}
  void StoreInstance() override { StageInstance<Self>::StoreInstance(static_cast<Self*>(this)); }
};

}  // namespace MiniGames::StageBased
