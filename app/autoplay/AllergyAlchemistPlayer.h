#pragma once
// Plays an AllergyAlchemist level as a person would, with one finger: takes
// each source vial's liquid with the pipette in turn (over the vial, then into
// it) and drops it into the mixing vial, until the second dropper comes; drags
// that to the right until it leaves; then rubs the doctor's hand over the back
// row by row until the hand leaves. It sees only the screen: positions through
// the game camera, the liquid in the pipette, its pump, what has come to rest.
#include <cstddef>
#include <optional>
#include <vector>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class AllergyAlchemistPhase { Mix, Squeeze, Spread, Done };

class AllergyAlchemistPlayer : public PhasedPlayer<AllergyAlchemistPhase> {
 public:
  struct Options {
    float aboveVial = 60.0f;   // pixels over a vial's mouth the pipette is brought to first
    float intoVial = 20.0f;    // and below it, to dip in
    float squeezeStep = 6.0f;  // pixels right per frame on the second dropper
    int rubRows = 6;
    float retryAfter = 1.5f;  // a dip that started nothing is tried again
    float phaseTimeout = 30.0f;
  };

  using Phase = AllergyAlchemistPhase;
  enum class Step { WaitRest, Above, Into, WaitRoutine };

  AllergyAlchemistPlayer() : AllergyAlchemistPlayer(Options{}) {}
  explicit AllergyAlchemistPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  void Mix(engine::World& world, double now);
  void Squeeze(engine::World& world);
  void Spread(engine::World& world);
  void Enter(engine::World& world, Phase phase);
  // What the pipette shows: its liquid's length (0 empty, 1 full) and its pump's squeeze.
  float PipetteFill() const;
  float PumpSqueeze() const;
  bool PipetteFull() const { return PipetteFill() >= 0.99f; }
  bool PipetteEmpty() const { return PipetteFill() <= 0.01f; }
  // The back's rows, left to right then right to left, as points on its surface.
  std::vector<engine::Vector3> RubPath() const;
  // Where a point of the scene appears through the game camera (in front of it).
  std::optional<engine::Vector2> SeePoint(engine::Vector3 point) const;

  Options _options;
  enum Step _step = Step::WaitRest;
  double _stepStart = 0;
  std::size_t _nextVial = 0;               // the source vial to take from next
  engine::Weak<engine::GameObject> _goal;  // the mouth of the vial the pipette goes to
  bool _expectFull = false;                // what the pipette holds once the dip's routine is over
  bool _sawDropper = false;
  bool _sawHand = false;
  std::vector<engine::Vector3> _rubPath;
  std::size_t _rubIndex = 0;
};

}  // namespace clinic::autoplay
