#pragma once
// The pill stage's single-finger input: sideways finger travel in inches, and
// finger down and up.
#include "minigames/common/SingleFingerInput.h"
#include "platform/engine/Event.h"

namespace MiniGames::FeverDrop {

class PillStage_Input : public Common::SingleFingerInput {
 public:
  // Screens that report no density are taken at this many dots per inch.
  static constexpr float FallbackDpi = 160.0f;

  engine::Event<float> OnDragX;  // inches since the last drag

 protected:
  void OnObjectDragged(engine::PointerEventData& data) override;
};

}  // namespace MiniGames::FeverDrop
