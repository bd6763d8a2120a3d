#pragma once
// The level picker of the chain: picks one level of its list for the mini-game
// level index and reports the end of play, once, to the manager.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/stage_based/StageChainRules.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::StageBased {

class PickedLevel;

class StageGameplay : public engine::Component, public Common::WiredComponent {
 public:
  std::vector<engine::Weak<PickedLevel>> _levelsList;
  engine::Event<bool> FinishGameplay;  // isSuccess

  // Position `index AND count` when that names a level, else index modulo count.
  static int LevelPosition(int index, int count);

  void InitGameplay(int index);
  // The first call finishes play (OnLevelFinished); later ones do nothing.
  void FinishLevel(bool isSuccess);

  PickedLevel* CurrentLevel() const { return _currentLevel.Get(); }
  bool LevelFinished() const { return _levelFinished; }
  void ReportWiring(Common::WiringReport& report) override { report.NeedAll("_levelsList", _levelsList); }

 protected:
  explicit StageGameplay(const StageChainRules& rules) : _rules(rules) {}
  // The Success haptic where the rules say, then FinishGameplay.
  virtual void OnLevelFinished(bool isSuccess);

 private:
  const StageChainRules& _rules;
  engine::Weak<PickedLevel> _currentLevel;
  bool _levelFinished = false;
};

}  // namespace MiniGames::StageBased
