#pragma once
// Plays a TattooCleaning level as a person would, with one finger: once the
// spray has come in and stands still, keeps the finger down and brings the
// nozzle over each foam point that shows no bubbles yet; when the gloved hand
// comes, rubs it in rows over the foam; when the laser eraser comes, keeps it
// on the nearest spot that still shows ink until it leaves. A tool that does
// not follow the finger is pressed for again. It sees only the screen:
// positions through the game camera, the bubbles, and the tattoo's colours.
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class TattooCleaningPhase { WaitSpray, Spray, Rub, Erase, Done };

class TattooCleaningPlayer : public PhasedPlayer<TattooCleaningPhase> {
 public:
  using Phase = TattooCleaningPhase;

  struct Options {
    float phaseTimeout = 30.0f;
    float waypointSeconds = 1.0f;  // a row end not reached by then is left
  };

  TattooCleaningPlayer() : TattooCleaningPlayer(Options{}) {}
  explicit TattooCleaningPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  void Spray(engine::World& world);
  void Rub(engine::World& world);
  void Erase(engine::World& world);
  // Lifts the finger and moves on when `tool` has shown up.
  bool ArrivedFor(engine::World& world, std::string_view tool, Phase next);

  Options _options;
  bool _eraserSeen = false;
  int _bare = -1;  // foam points without bubbles when last looked
};

}  // namespace clinic::autoplay
