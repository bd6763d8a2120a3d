#pragma once
// Turns a change counter's passing of a threshold into a one-shot end: builds a
// PaintCounter at start (or at ForceInitialize), ticks it every frame while
// running, and at the first end raises the scene-wired _onPaintEnd, then the
// code subscribers of OnPaintEnd, stops and disables itself.
#include <memory>

#include "minigames/common/PaintCounter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/paint/ChangeCounter.h"

namespace MiniGames::PosterPaint_Minigame::PosterPaintScripts {

class ChangeCounterBehaviour : public engine::Component {
 public:
  // ---- set with the scene ----
  engine::Weak<engine::paint::ChangeCounter> Counter;
  float PaintValue = 0.0f;  // counted texels
  Trend _trend = Trend::Ascending;
  engine::Event<> _onPaintEnd;

  // Code subscribers of the end; run after _onPaintEnd.
  engine::Event<> OnPaintEnd;

  void Start() override;
  void Update() override;

  // Builds a fresh counter now; a later start then does nothing.
  void ForceInitialize();
  void HandlePaintEnd();
  void SetRun(bool val) { _run = val; }
  void DestroyCounter();

  PaintCounter* GetPaintCounter() const { return _paintCounter.get(); }
  bool Running() const { return _run; }

 private:
  void Build();

  std::unique_ptr<PaintCounter> _paintCounter;
  bool _run = false;
  bool _initialized = false;
};

}  // namespace MiniGames::PosterPaint_Minigame::PosterPaintScripts
