#pragma once
// Plays a HedgehogAttack level as a person would, with one finger: once the
// doctor's hand has come in and stands ready, keeps the finger down and brings
// the hand's nozzle over each spine still in the skin until none is left; once
// the spray has come in and the view has settled on it, keeps the finger down
// and brings the nozzle over each bubble point that shows no foam yet; once
// the plaster's hint hand shows, strokes down over the plaster until the
// patient turns round. The finger goes down where nothing floats over the
// game, and a tool that does not follow it is pressed for again elsewhere. It
// sees only the screen: positions through the game camera, what plays, how far
// the plaster is bent, and what has come to rest.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class HedgehogAttackPhase { WaitHand, Vacuum, WaitSpray, Spray, WaitPlaster, Stroke, Done };

class HedgehogAttackPlayer : public PhasedPlayer<HedgehogAttackPhase> {
 public:
  using Phase = HedgehogAttackPhase;

  struct Options {
    float strokePixels = 24.0f;  // downward per frame on the plaster
    int strokeFrames = 20;
    float phaseTimeout = 30.0f;
  };

  HedgehogAttackPlayer() : HedgehogAttackPlayer(Options{}) {}
  explicit HedgehogAttackPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  struct Spine {
    engine::Weak<engine::GameObject> object;
    engine::Vector3 at;  // where it stood in the skin
  };

  void NoteSpines();
  static bool InSkin(const Spine& spine);
  static bool Foamed(engine::GameObject& point);
  std::vector<engine::GameObject*> BubblePoints() const;
  int RemainingSpines() const;
  int BarePoints() const;
  void NoteProgress(engine::World& world, int left);
  // Steers the held tool to the goal, pressing first; a tool that does not
  // follow is let go and pressed for again at another spot.
  void SteerTool(engine::World& world, engine::Vector2 tool, engine::Vector2 goal);
  template <std::size_t N>
  engine::Vector2 SpotOn(engine::World& world, const engine::Vector2 (&spots)[N], int index) const;
  // How far the plaster is bent on: 0 flat out, 1 laid on.
  float PlasterBend() const;
  struct Goal {
    engine::GameObject* object = nullptr;
    engine::Vector2 at{0, 0};  // where it appears, on screen or just beside it
  };
  std::optional<engine::Vector2> Aim(const engine::GameObject& object) const;
  Goal Nearest(const std::vector<engine::GameObject*>& candidates, engine::Vector2 nozzle) const;
  // The spine still in the skin nearest to the nozzle; none when all are out.
  Goal NextSpine(engine::Vector2 nozzle) const;
  // The bubble point without foam nearest to the nozzle.
  Goal NextBubblePoint(engine::Vector2 nozzle) const;
  // The named object's animator shows that state.
  bool Shows(std::string_view object, std::string_view state) const;
  void Enter(engine::World& world, Phase phase);

  Options _options;
  int _frames = 0;
  std::vector<Spine> _spines;
  int _left = -1;  // spines or bare points left when last looked
  int _spot = 0;   // where the finger goes down next
  int _steeredFrames = 0;
  engine::Vector2 _toolAtCheck{0, 0};
  float _bendAtStroke = 0.0f;
};

}  // namespace clinic::autoplay
