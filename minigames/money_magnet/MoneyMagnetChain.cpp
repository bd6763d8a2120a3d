/*
 * Connects the stage chain to the magnet. Starting a level subscribes to the magnet's finish and
 * schedules the magnet's own start; the finish then travels back through FinishLevel to the
 * picker, with a win held back for the exit animations. The input half only forwards drag deltas,
 * unscaled, to whoever listens.
 */
#include "minigames/money_magnet/MoneyMagnetChain.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/money_magnet/MoneyMagnet_MagnetController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::MoneyMagnet {

void MoneyMagnet_Level::InitLevel(StageBased::StageGameplay& gameplay) {
  _gamePlay = &gameplay;
  MoneyMagnet_MagnetController* magnet = _magnet.Get();
  if (!magnet) {
    engine::Debug::LogErrorFormat("{}: no magnet to start", gameObject().name());
    return;
  }
  // On the level's own object: a restart that destroys the level takes the call with it.
  Common::After(*this, StartDelay, [](MoneyMagnet_Level& level) {
    if (MoneyMagnet_MagnetController* m = level._magnet.Get()) m->InitController();
  });
  // Subscribed now and not in the delayed call, so the link is in place before the magnet is
  // started.
  magnet->FinishGame.Add(this, &MoneyMagnet_Level::FinishLevel);
}

void MoneyMagnet_Level::FinishLevel(bool isSuccess) {
  if (!isSuccess) {
    if (StageBased::StageGameplay* gameplay = _gamePlay.Get()) gameplay->FinishLevel(false);
    return;
  }
  // A missing animator is skipped; the win still reaches the picker after ExitDelay.
  for (auto* animator : {_camAnimator.Get(), _manAnimator.Get(), _animator.Get()})
    if (animator) animator->SetTrigger("Exit");
  Common::After(*this, ExitDelay, [](MoneyMagnet_Level& level) {
    if (StageBased::StageGameplay* gameplay = level._gamePlay.Get()) gameplay->FinishLevel(true);
  });
}

// _gamePlay is not listed because InitLevel sets it at run time, not the scene's builder.
void MoneyMagnet_Level::ReportWiring(Common::WiringReport& report) {
  report.Need("_magnet", static_cast<bool>(_magnet));
  report.Need("_animator", static_cast<bool>(_animator));
  report.Need("_manAnimator", static_cast<bool>(_manAnimator));
  report.Need("_camAnimator", static_cast<bool>(_camAnimator));
}

void MoneyMagnet_InputManager::OnObjectDragged(engine::PointerEventData& data) { OnDrag.Raise(data.delta); }

}  // namespace MiniGames::MoneyMagnet
