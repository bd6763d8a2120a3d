/*
 * Wraps a paint counter in a component that runs it until its end event, which comes back through
 * HandlePaintEnd.
 */
#include "minigames/common/ChangeCounterBehaviour.h"

#include "platform/engine/World.h"

namespace MiniGames::PosterPaint_Minigame::PosterPaintScripts {

void ChangeCounterBehaviour::Build() {
  _paintCounter = std::make_unique<PaintCounter>(PaintValue, Counter.Get(), _trend);
  _paintCounter->OnPaintEnd.Add(this, &ChangeCounterBehaviour::HandlePaintEnd);
  _run = true;
}

// After ForceInitialize this must not build again, or the counter others already hold would be
// replaced.
void ChangeCounterBehaviour::Start() {
  if (!_initialized) Build();
}

void ChangeCounterBehaviour::ForceInitialize() {
  Build();
  _initialized = true;
}

void ChangeCounterBehaviour::Update() {
  if (_run && _paintCounter) _paintCounter->Tick();
}

// Both events run before the stop, so a handler's SetRun(true) is overwritten here.
void ChangeCounterBehaviour::HandlePaintEnd() {
  _onPaintEnd.Raise();
  OnPaintEnd.Raise();
  _run = false;
  SetEnabled(false);
}

void ChangeCounterBehaviour::DestroyCounter() { world().Destroy(this); }

}  // namespace MiniGames::PosterPaint_Minigame::PosterPaintScripts
