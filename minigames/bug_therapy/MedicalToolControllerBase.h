#pragma once
// Base of the three tools the flow brings in one after the other: where the
// camera goes when the tool becomes current, and the tool's completion signal.
#include "minigames/bug_therapy/IDisposableController.h"
#include "minigames/common/ToolSlide.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class MedicalToolControllerBase : public engine::Component, public IDisposableController {
 public:
  // Only the tweezers raise it; the other tools end through the bug and the wound.
  engine::Event<> OnCompleted;
  engine::Vector3 CameraPosition{0.0f, 0.0f, 0.0f};

  // The spray and the tweezers leave to the left.
  static constexpr Common::ToolSlide Exit{Common::ToolSlide::Axis::X, false, -2.0f, 0.3f, 0.0f,
                                          engine::EaseType::Linear};

 protected:
  MedicalToolControllerBase() = default;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
