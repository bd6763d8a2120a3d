#pragma once
// Plays a LabColorSort level as a person would, with one finger: looks at the
// rack when every tube stands still in its place, reads each tube's layers
// from its liquid (how high it stands, a quarter a layer, and the colours of
// the layers), works out the fewest pours that sort every colour into a tube
// of its own, and makes the first of them: a tap on the tube to pour from, and
// once it is lifted a tap on the tube to pour into. Then it waits for the rack
// to settle and looks again, until every tube is empty or full of one colour.
#include <optional>
#include <utility>
#include <vector>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class LabColorSortPhase { WaitRack, Think, TapSource, WaitLift, TapTarget, WaitPour, Done };

class LabColorSortPlayer : public PhasedPlayer<LabColorSortPhase> {
 public:
  using Phase = LabColorSortPhase;

  struct Options {
    int tapFrames = 3;           // frames a tap stays down
    int stillLooks = 6;          // looks in a row the rack must stand still
    float restPixels = 1.5f;     // a tube this close to its place stands there
    float liftedPixels = 20.0f;  // a tube this far above its place is lifted
    float liftWait = 1.5f;       // a tap that lifted nothing is looked at again after this
    float phaseTimeout = 20.0f;
  };

  // A tube as the player reads it: its layers' colours from the bottom, as
  // indices of the colours seen so far.
  using Tube = std::vector<int>;
  // The fewest pours (from, to) that leave every tube empty or full of one
  // colour; none when the rack cannot be sorted. Full tubes of one colour are
  // never poured from or into.
  static std::optional<std::vector<std::pair<int, int>>> Plan(const std::vector<Tube>& rack);
  static bool Sorted(const std::vector<Tube>& rack);

  LabColorSortPlayer() : LabColorSortPlayer(Options{}) {}
  explicit LabColorSortPlayer(Options options);

  int Pours() const { return _pours; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  // The tubes of the set-up on screen, left to right.
  std::vector<engine::GameObject*> Tubes() const;
  std::vector<Tube> ReadRack();
  // Every tube stands upright in the place it stood at the start.
  bool AtRest(engine::World& world);
  bool StandsStill(engine::World& world);
  bool Lifted(engine::World& world, int tube);
  void Tap(engine::World& world, int tube);
  void Enter(engine::World& world, Phase phase);

  Options _options;
  int _frames = 0;
  int _stillLooks = 0;
  std::vector<engine::Vector2> _lastSeen;
  std::vector<engine::Vector2> _places;  // where each tube stands at rest, on screen
  std::vector<engine::Color> _colors;    // the colours seen, by index
  std::pair<int, int> _pour{-1, -1};
  int _pours = 0;
  int _missedLifts = 0;
};

}  // namespace clinic::autoplay
