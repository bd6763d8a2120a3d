/*
 * Slides the frame to its place, and on leaving hides the broken pieces, moves the frame to its
 * out point and switches the object off after the caller's callback.
 */
#include "minigames/eye_test/EyeTestSunglassesBehaviour.h"

#include <utility>

#include "platform/tween/Tween.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

void EyeTestSunglassesBehaviour::Init() { engine::Tween::Move(gameObject(), _initPosition, _initTime); }

void EyeTestSunglassesBehaviour::Dispose(std::function<void()> onComplete) {
  for (const auto& part : brokenParts)
    if (engine::GameObject* piece = part.Get()) piece->SetActive(false);
  const engine::Transform* out = _outPos.Get();
  // Without an out point the target is the present position, so nothing moves, but onComplete is
  // still set to run when the 0.3 s tween ends.
  const engine::Vector3 to = out ? out->position() : transform().position();
  engine::Weak<engine::GameObject> self(&gameObject());
  engine::Tween::Move(gameObject(), to, OutSeconds).SetOnComplete([self, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    if (self) self->SetActive(false);
  });
}

void EyeTestSunglassesBehaviour::ReportWiring(Common::WiringReport& report) {
  report.NeedAll("brokenParts", brokenParts);
  report.Need("_outPos", static_cast<bool>(_outPos));
}

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
