/*
 * Swings the uvula by three chained tweens over two blend shape weights, with _moveAvailable
 * closed until the last one ends.
 */
#include "minigames/tonsil_remover/UvulaBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

void UvulaBehaviour::Swing(float from, float to, float seconds, void (UvulaBehaviour::*write)(float),
                           void (UvulaBehaviour::*next)()) {
  // The callbacks hold the component weakly, so a tween that outlives it does nothing.
  const engine::Weak<UvulaBehaviour> self(this);
  engine::Tween::Value(gameObject(), from, to, seconds)
      .SetEase(engine::EaseType::Linear)
      .SetOnUpdate([self, write](float v) {
        if (UvulaBehaviour* uvula = self.Get()) (uvula->*write)(v);
      })
      .SetOnComplete([self, next] {
        if (UvulaBehaviour* uvula = self.Get()) (uvula->*next)();
      });
}

void UvulaBehaviour::WriteBoth(float v) {
  if (engine::SkinnedMeshRenderer* mesh = _blendShape.Get()) {
    mesh->SetBlendShapeWeight(0, v);
    mesh->SetBlendShapeWeight(1, 100.0f - v);
  }
}

void UvulaBehaviour::WriteSecond(float v) {
  if (engine::SkinnedMeshRenderer* mesh = _blendShape.Get()) mesh->SetBlendShapeWeight(1, v);
}

void UvulaBehaviour::MoveUvula() {
  if (!_moveAvailable) return;
  _moveAvailable = false;
  // At a _moveSpeed of 2 the phases last 0.5, 1 and 0.5 seconds, so the next touch counts after 2
  // seconds. The speed is a divisor and must not be zero.
  Swing(0.0f, 100.0f, 1.0f / _moveSpeed, &UvulaBehaviour::WriteBoth, &UvulaBehaviour::SecondPhase);
}

void UvulaBehaviour::SecondPhase() {
  Swing(100.0f, 0.0f, 2.0f / _moveSpeed, &UvulaBehaviour::WriteBoth, &UvulaBehaviour::ThirdPhase);
}

// The second phase leaves shape 0 at 0 and shape 1 at 100, so just shape 1 has to fade.
void UvulaBehaviour::ThirdPhase() {
  Swing(100.0f, 0.0f, 1.0f / _moveSpeed, &UvulaBehaviour::WriteSecond, &UvulaBehaviour::MakeMoveable);
}

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
