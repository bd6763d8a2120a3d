#pragma once
// Plays a TonsilRemover level as a person would, with one finger: once the
// tongue depressor stands ready, swipes down until it leaves; once the laser
// is in, keeps the finger down and brings the end of its beam over the
// nearest stone still whole, holding still while a stone's burn ring shows,
// until every stone has exploded. A laser that does not follow the finger is
// pressed for again; a stone that shows no ring under the beam is searched
// around. It sees only the screen: positions through the game camera, the
// shown rings and what the animators play.
#include <optional>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class TonsilRemoverPhase { WaitStick, Swipe, Burn, Done };

class TonsilRemoverPlayer : public PhasedPlayer<TonsilRemoverPhase> {
 public:
  using Phase = TonsilRemoverPhase;

  struct Options {
    float swipePixels = 20.0f;  // downward per frame
    int swipeFrames = 30;
    float searchPixels = 30.0f;  // how far round a stone the beam looks for it
    float phaseTimeout = 30.0f;
  };

  TonsilRemoverPlayer() : TonsilRemoverPlayer(Options{}) {}
  explicit TonsilRemoverPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  bool Exploded(const engine::GameObject& stone) const;
  bool Burning() const;
  int Whole() const;
  // The whole stone nearest to the beam's end on screen; none when all have exploded.
  std::optional<engine::Vector2> NextStone(engine::World& world, engine::Vector2 beamEnd) const;
  void Swipe(engine::World& world);
  void Burn(engine::World& world);

  Options _options;
  int _frames = 0;
  int _whole = -1;
  int _onStoneFrames = 0;
};

}  // namespace clinic::autoplay
