/*
 * Polls the count of wiped texels each frame while the stage runs and ends the stage through two
 * chained delays. Once the count passes the threshold, Update calls FinishStage, which schedules
 * ExitHand; that sends the bag away and schedules StageCompleted. StartStage must come first,
 * since Update does nothing before it.
 */
#include "minigames/fever_drop/ColdPress_Stage.h"

#include <algorithm>

#include "minigames/fever_drop/FeverDrop_Bag.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace MiniGames::FeverDrop {

void ColdPress_Stage::StartStage() {
  if (FeverDrop_Bag* bag = _hand.Get()) bag->InitHand();
  _stageRunning = true;
}

void ColdPress_Stage::EndStage() {
  FeverDrop_StageBase::EndStage();
  _stageRunning = false;
}

void ColdPress_Stage::SetSweatRate(float rate) {
  for (auto& sweat : _sweatParticle)
    if (engine::ParticleSystem* p = sweat.Get()) p->emission.rateOverTime = engine::MinMaxCurve(rate);
}

void ColdPress_Stage::Update() {
  if (!_stageRunning) return;
  const engine::paint::ChangeCounter* counter = _painterCounter.Get();
  const int count = counter ? counter->Count() : 0;
  if (count <= _counterEnoughValue) return;
  // The sweat thins as the face is wiped: whole numbers, never below zero, and none without a threshold.
  const int enough = _counterEnoughValue;
  SetSweatRate(enough > 0 ? static_cast<float>(std::max(0, (enough - count) / enough)) : 0.0f);
  _readyToEnd = true;
  FinishStage();
}

// Update calls this every frame while the count stays above the threshold, so _finishTween doubles
// as the mark that the exit is already scheduled.
void ColdPress_Stage::FinishStage() {
  if (_stageFinished) return;
  SetSweatRate(0);
  // Once: the exit comes 4 s after the count first passed the threshold.
  if (_finishTween != 0) return;
  _finishTween = engine::Tween::DelayedCall(gameObject(), exitDelay, [this] {
                   if (!_stageFinished) ExitHand();
                 }).Id();
}

void ColdPress_Stage::ExitHand() {
  // Drops the pending exit when ExitHand is called directly, before the delay has run out.
  engine::Tween::Cancel(_finishTween);
  _stageFinished = true;
  engine::Tween::DelayedCall(gameObject(), completeDelay, [this] { StageCompleted.Raise(); });
  if (FeverDrop_Bag* bag = _hand.Get()) bag->ExitHand();
}

}  // namespace MiniGames::FeverDrop
