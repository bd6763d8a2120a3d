#pragma once
// A painted texture that starts covered: when the scene starts, after its
// change counter has taken the clean (or finished) texture as its reference,
// the whole surface is painted with one colour, so the counter then counts
// what is still to be cleaned or painted, and the count falls as play goes on.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine::paint {
class PaintSurface;
}

namespace MiniGames::Common {

class PaintedOver : public engine::Component {
 public:
  engine::Weak<engine::paint::PaintSurface> _surface;
  engine::Color _color{0.45f, 0.35f, 0.25f, 1.0f};

  void Start() override;
};

}  // namespace MiniGames::Common
