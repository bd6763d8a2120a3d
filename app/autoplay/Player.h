#pragma once
// A scripted player: plays one mini-game level the way a person would, through
// simulated touches on screen positions, reading only what is on screen.
namespace engine {
class World;
}

namespace clinic::autoplay {

class Player {
 public:
  virtual ~Player() = default;
  // Once per frame, before the frame is stepped: looks at the scene and queues touches.
  virtual void Step(engine::World& world) = 0;
  // The level is over as far as the player can see.
  virtual bool Done() const = 0;
};

}  // namespace clinic::autoplay
