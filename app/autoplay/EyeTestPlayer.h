#pragma once
// Plays an EyeTest level as a person would, with one finger: taps beside the
// phoropter and watches the left wheel's glow after each turn until it shows
// green; then drags the hammer onto each broken piece still in the frame;
// then picks up each new lens, waits until it is in hand, drags it onto its
// slot in the frame and lets go, picking it up again if it flies back. It sees
// only the screen: positions through the game camera and what glows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class EyeTestPhase {
  WaitPhoropter,
  Tap,
  WaitTurn,
  WaitHammer,
  Hammer,
  WaitLenses,
  HoldLens,
  DragLens,
  WaitFit,
  Done
};

class EyeTestPlayer : public PhasedPlayer<EyeTestPhase> {
 public:
  using Phase = EyeTestPhase;

  struct Options {
    int tapFrames = 4;     // frames a tap stays down
    int holdFrames = 14;   // frames a lens is held still before it is dragged
    float fitWait = 0.4f;  // seconds after letting a lens go before looking where it went
    float phaseTimeout = 30.0f;
  };

  EyeTestPlayer() : EyeTestPlayer(Options{}) {}
  explicit EyeTestPlayer(Options options);

  int Taps() const { return _taps; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  // The set-up on screen: the one level of the scene that is shown.
  engine::GameObject* Level() const;
  engine::GameObject* InLevel(std::string_view name) const;
  std::optional<engine::Vector2> See(engine::World& world, std::string_view name) const;
  bool Settled(engine::World& world, std::string_view name);
  float GlowAlpha(std::string_view glow) const;
  void NotePieces(engine::World& world);
  // The first lens not yet on its slot; false when both are.
  bool NextLens(engine::World& world);
  bool OnItsSlot(engine::World& world, std::string_view lens) const;

  Options _options;
  int _taps = 0;
  // Each broken piece as first seen in the frame; moved 8 pixels, it has been knocked out.
  PiecesInPlace _pieces;
  std::string _lens;
};

}  // namespace clinic::autoplay
