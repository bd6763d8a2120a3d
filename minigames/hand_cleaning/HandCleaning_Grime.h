#pragma once
// The grime on a painted texture of the patient's hands: painted over the whole
// surface when the scene starts, after its change counter has taken the clean
// texture as its reference, so the counter then counts what is still dirty.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine::paint {
class PaintSurface;
}

namespace MiniGames::HandCleaning {

class HandCleaning_Grime : public engine::Component {
 public:
  engine::Weak<engine::paint::PaintSurface> _surface;
  engine::Color _color{0.45f, 0.35f, 0.25f, 1.0f};

  void Start() override;
};

}  // namespace MiniGames::HandCleaning
