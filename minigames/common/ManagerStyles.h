#pragma once
// The ways a mini-game's MiniGameManager subclass hands its level to the game's
// own sequencer. Each style overrides the six properties and the four hooks and
// nothing else; a game's manager derives from one and adds only its own steps.
//   A  gameplay manager: stores the running instance; the gameplay manager reports through it.
//   B  controller: starts the game's controller after activation and hears its finish and stages.
//   C  level list: instantiates the level at index mod count under the manager (or shows that one of
//      the scene's set-ups) and starts it; the level finishes through Finish.
//   D  master controller: starts the first scene; stages and the finish come back from it.
//   E  stage-based: the chain of minigames/stage_based.
#include <cstddef>
#include <string>
#include <vector>

#include "core/feedback/VibrationManager.h"
#include "core/minigame/MiniGameManager.h"
#include "minigames/common/InstanceHolder.h"
#include "minigames/common/LevelChoice.h"
#include "minigames/common/Wiring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::Common {

// The four flags of a mini-game; false unless the game says otherwise.
struct MiniGameFlags {
  bool HasFailScreen = false;
  bool HideRestartButton = false;
  bool HasOwnKeyCollectionImplementation = false;
  bool HasOwnRestartSystem = false;
};

// The six properties from fields set with the template, and empty hooks.
class KitMiniGameManager : public MiniGameSystem::MiniGameManager, public WiredComponent {
 public:
  engine::Weak<engine::Camera> _miniGameCamera;
  engine::Weak<engine::Canvas> _miniGameCanvas;
  MiniGameFlags _flags;

  engine::Camera* MiniGameCamera() override { return _miniGameCamera.Get(); }
  engine::Canvas* MiniGameCanvas() override { return _miniGameCanvas.Get(); }
  bool HasFailScreen() override { return _flags.HasFailScreen; }
  bool HideRestartButton() override { return _flags.HideRestartButton; }
  bool HasOwnKeyCollectionImplementation() override { return _flags.HasOwnKeyCollectionImplementation; }
  bool HasOwnRestartSystem() override { return _flags.HasOwnRestartSystem; }

  using MiniGameManager::StageCompleted;

  // The camera the host renders and snapshots (a canvas is optional).
  void ReportWiring(WiringReport& report) override { report.Need("MiniGameCamera", MiniGameCamera() != nullptr); }

 protected:
  KitMiniGameManager() = default;
  void OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) override {}
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}
};

// Style A: the before-activation hook stores the instance, then OnLevel runs
// (a game whose gameplay manager needs the level index initialises it there).
template <typename Self>
class GameplayManagerStyle : public KitMiniGameManager, public InstanceHolder<Self> {
 protected:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) final {
    this->StoreInstance(static_cast<Self*>(this));
    OnLevel(minigameLevelIndex);
  }
  virtual void OnLevel(int /*minigameLevelIndex*/) {}
};

// Style B: the controller (with Initialize(int), events OnFinish and
// OnStageCompleted, and GameCamera / GameCanvas) runs the level.
template <typename ControllerT>
class ControllerStyle : public KitMiniGameManager {
 public:
  static constexpr float FinishDelay = 0.01f;

  engine::Weak<ControllerT> _controller;

  engine::Camera* MiniGameCamera() override {
    ControllerT* c = _controller.Get();
    return c ? c->GameCamera() : nullptr;
  }
  engine::Canvas* MiniGameCanvas() override {
    ControllerT* c = _controller.Get();
    return c ? c->GameCanvas() : nullptr;
  }

  void FinishFromController() { FinishMiniGame(true, FinishDelay); }
  void StageFromController() { StageCompleted(true); }

  int LevelIndex() const { return levelIndex; }

 protected:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { levelIndex = minigameLevelIndex; }
  void OnJustAfterMiniGameActivated() override {
    ControllerT* c = _controller.Get();
    if (!c) return;
    c->Initialize(levelIndex);
    c->OnFinish.Add(this, &ControllerStyle::FinishFromController);
    c->OnStageCompleted.Add(this, &ControllerStyle::StageFromController);
  }
  void OnJustBeforeMiniGameDeActivated() override {
    ControllerT* c = _controller.Get();
    if (!c) return;
    c->OnFinish.Remove(this, &ControllerStyle::FinishFromController);
    c->OnStageCompleted.Remove(this, &ControllerStyle::StageFromController);
  }

  int levelIndex = 0;
};

// Style C's start of a level: Init(manager) where the level takes what its manager holds, else Init().
template <typename LevelT, typename Self>
void StartLevel(LevelT& level, Self& manager) {
  if constexpr (requires { level.Init(manager); })
    level.Init(manager);
  else
    level.Init();
}

// Style C's finish: the level calls Finish, which plays the Success haptic and
// finishes after _finishDelay.
template <typename Self>
class LevelFinishStyle : public KitMiniGameManager, public InstanceHolder<Self> {
 public:
  float _finishDelay = 1.0f;

  void Finish() {
    MiniGameSystem::Managers::VibrationManager::Vibrate(engine::sdk::HapticTypes::Success);
    FinishMiniGame(true, _finishDelay);
  }
};

// Style C: the level (a component LevelT with Init(), or Init(Self&) when it
// keeps its manager) is the template at index mod count of _levels,
// instantiated under the manager; it calls Finish.
template <typename Self, typename LevelT>
class LevelListStyle : public LevelFinishStyle<Self>, public VariantTemplates {
 public:
  std::vector<engine::Prefab> _levels;
  engine::Weak<LevelT> _currentLevel;

  std::vector<std::string> VariantTemplateNames() const override {
    std::vector<std::string> names;
    for (const engine::Prefab& level : _levels) names.push_back(level.name);
    return names;
  }

 protected:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override {
    this->StoreInstance(static_cast<Self*>(this));
    if (_levels.empty()) {
      engine::Debug::LogErrorFormat("{}: no level templates; the game cannot start", this->gameObject().name());
      return;
    }
    const auto count = static_cast<int>(_levels.size());
    const auto index = static_cast<std::size_t>(((minigameLevelIndex % count) + count) % count);
    engine::GameObject& level = this->world().Instantiate(_levels[index], &this->transform());
    _currentLevel = level.GetComponent<LevelT>();
  }
  void OnJustAfterMiniGameActivated() override {
    if (LevelT* level = _currentLevel.Get()) StartLevel(*level, static_cast<Self&>(*this));
  }
};

// Style C over level set-ups laid out side by side in the scene (one object a
// variant, so the template shows every variant): the one at index mod count is
// shown alone and started (with Init(), or Init(Self&) when it takes what its
// manager holds); it calls Finish.
template <typename Self, typename LevelT>
class ShownLevelStyle : public LevelFinishStyle<Self> {
 public:
  std::vector<engine::Weak<LevelT>> _levels;

  LevelT* CurrentLevel() const { return _currentLevel.Get(); }

  void ReportWiring(WiringReport& report) override {
    KitMiniGameManager::ReportWiring(report);
    report.NeedAll("_levels", _levels);
  }

 protected:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override {
    this->StoreInstance(static_cast<Self*>(this));
    _currentLevel = ShowLevelAt(_levels, minigameLevelIndex, this->gameObject().name());
  }
  void OnJustAfterMiniGameActivated() override {
    if (LevelT* level = _currentLevel.Get()) StartLevel(*level, static_cast<Self&>(*this));
  }

 private:
  engine::Weak<LevelT> _currentLevel;
};

// Style D: the master controller (with StartFirstScene()) runs the scenes and
// calls CompleteStage at each scene change after the first; its end reaches
// FinishFromMaster, which finishes after _finishDelay.
template <typename MasterT>
class MasterControllerStyle : public KitMiniGameManager {
 public:
  engine::Weak<MasterT> _masterController;
  float _finishDelay = 0.01f;

  void CompleteStage() { StageCompleted(true); }
  void FinishFromMaster() { FinishMiniGame(true, _finishDelay); }

 protected:
  void OnJustAfterMiniGameActivated() override {
    if (MasterT* master = _masterController.Get()) master->StartFirstScene();
  }
};

}  // namespace MiniGames::Common
