/*
 * Polls a paint change counter and raises an end event once its value reaches a threshold. The
 * constructor picks the "not there yet" test for the trend, and each Tick returns early while that
 * test holds. Nothing latches the result, so the event is raised again on every later Tick that
 * still meets the threshold.
 */
#include "minigames/common/PaintCounter.h"

namespace MiniGames::PosterPaint_Minigame::PosterPaintScripts {

PaintCounter::PaintCounter(float paint, engine::paint::ChangeCounter* counter, Trend trend)
    : _remainingPaint(paint),
      _counter(counter),
      _onTrending(trend == Trend::Descending ? &PaintCounter::DescendingTrend : &PaintCounter::AscendingTrend) {}

int PaintCounter::Count() const {
  const engine::paint::ChangeCounter* counter = _counter.Get();
  // The counter is held weakly: once it is gone the count reads 0, which Tick takes as nothing to
  // judge.
  return counter ? counter->Count() : 0;
}

void PaintCounter::Tick() {
  if (OnInstallerFix()) return;
  if ((this->*_onTrending)()) return;
  CheckForPaintingEnd();
}

bool PaintCounter::AscendingTrend() const { return _remainingPaint > static_cast<float>(Count()); }
// Reaching the threshold exactly counts as done: with 50, a count of 51 goes on and 50 ends.
bool PaintCounter::DescendingTrend() const { return _remainingPaint < static_cast<float>(Count()); }
bool PaintCounter::OnInstallerFix() const { return Count() == 0; }

PaintRatio::PaintRatio(float paint, engine::paint::ChangeCounter* counter, Trend trend, float error)
    : _remainingPaint(paint),
      _counter(counter),
      _error(error),
      _onTrending(trend == Trend::Descending ? &PaintRatio::DescendingTrend : &PaintRatio::AscendingTrend) {}

int PaintRatio::Count() const {
  const engine::paint::ChangeCounter* counter = _counter.Get();
  return counter ? counter->Count() : 0;
}

float PaintRatio::Ratio() const {
  const engine::paint::ChangeCounter* counter = _counter.Get();
  return counter ? counter->Ratio() : 0.0f;
}

void PaintRatio::Tick() {
  // Without this test a descending ratio of 0 would pass as finished before anything was counted.
  if (Count() == 0) return;
  if ((this->*_onTrending)()) return;
  CheckForPaintingEnd();
}

bool PaintRatio::AscendingTrend() const { return Ratio() < _remainingPaint; }
bool PaintRatio::DescendingTrend() const { return Ratio() > _remainingPaint; }
bool PaintRatio::AscendingApproximateTrend() const { return Ratio() < _remainingPaint - _error; }
bool PaintRatio::DescendingApproximateTrend() const { return Ratio() > _remainingPaint - _error; }

}  // namespace MiniGames::PosterPaint_Minigame::PosterPaintScripts
