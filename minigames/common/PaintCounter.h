#pragma once
// Threshold tests on a change counter of the mesh-painting layer: PaintCounter
// on its count of changed texels, PaintRatio on its ratio with a tolerance.
// Each tick raises OnPaintEnd while the threshold is passed in the trend's
// direction; a count of 0 (nothing counted yet) never does.
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/paint/ChangeCounter.h"

namespace MiniGames::PosterPaint_Minigame::PosterPaintScripts {

enum class Trend : int {
  Ascending = 0,   // done when the value rises to the threshold
  Descending = 1,  // done when it falls to it
};

class PaintCounter {
 public:
  PaintCounter(float paint, engine::paint::ChangeCounter* counter, Trend trend);

  engine::Event<> OnPaintEnd;

  float RemainingPaint() const { return _remainingPaint; }
  engine::paint::ChangeCounter* Counter() const { return _counter.Get(); }

  void Tick();
  // Still short of the threshold.
  bool AscendingTrend() const;
  // Still above the threshold.
  bool DescendingTrend() const;
  // Nothing counted yet.
  bool OnInstallerFix() const;
  void CheckForPaintingEnd() { OnPaintEnd.Raise(); }

 private:
  int Count() const;

  float _remainingPaint;
  engine::Weak<engine::paint::ChangeCounter> _counter;
  bool (PaintCounter::*_onTrending)() const;
};

class PaintRatio {
 public:
  PaintRatio(float paint, engine::paint::ChangeCounter* counter, Trend trend, float error);

  engine::Event<> OnPaintEnd;
  engine::Event<> OnPaintApproximateEnd;

  float RemainingPaint() const { return _remainingPaint; }
  engine::paint::ChangeCounter* Counter() const { return _counter.Get(); }
  float Error() const { return _error; }

  void Tick();
  bool AscendingTrend() const;
  bool DescendingTrend() const;
  bool AscendingApproximateTrend() const;
  bool DescendingApproximateTrend() const;
  void CheckForPaintingEnd() { OnPaintEnd.Raise(); }
  void CheckForApproximateEnd() { OnPaintApproximateEnd.Raise(); }

 private:
  int Count() const;
  float Ratio() const;

  float _remainingPaint;
  engine::Weak<engine::paint::ChangeCounter> _counter;
  float _error;
  bool (PaintRatio::*_onTrending)() const;
};

}  // namespace MiniGames::PosterPaint_Minigame::PosterPaintScripts
