/*
 * Gives the tools their common life cycle. Init records where the tool stands and tweens it to
 * _startPosition, OnArrived takes over when that ends, and Dispose sends it back to the recorded
 * place. Derived classes supply OnArrived and Unsubscribe and use the smoothing helpers in their
 * own updates.
 */
#include "minigames/sun_burn/SunBurnBehaviourBase.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

void SunBurnBehaviourBase::Init(GenericInputHandler& inputHandler) {
  _inputHandler = &inputHandler;
  engine::Transform& t = transform();
  // Must be read before the tween starts, and in the same space the moves use, or Dispose would
  // return the tool to the wrong place.
  _outPosition = _localMoves ? t.localPosition() : t.position();
  gameObject().SetActive(true);
  engine::Weak<SunBurnBehaviourBase> self(this);
  auto move = _localMoves ? engine::Tween::MoveLocal(gameObject(), _startPosition, _initTime)
                          : engine::Tween::Move(gameObject(), _startPosition, _initTime);
  move.SetOnComplete([self] {
    if (SunBurnBehaviourBase* tool = self.Get()) tool->OnArrived();
  });
}

void SunBurnBehaviourBase::Dispose() {
  // Input is cut off before the move-out, so that a late drag does not pull against the tween.
  _isDisabled = true;
  Unsubscribe();
  engine::Weak<engine::GameObject> object(&gameObject());
  auto move = _localMoves ? engine::Tween::MoveLocal(gameObject(), _outPosition, _initTime)
                          : engine::Tween::Move(gameObject(), _outPosition, _initTime);
  if (_hideWhenOut)
    move.SetOnComplete([object] {
      if (engine::GameObject* o = object.Get()) o->SetActive(false);
    });
}

float SunBurnBehaviourBase::SmoothFactor(float dampenFactor) {
  // For example, a dampen factor of 5 with a fixed step of 0.02 s gives 1 - e^-0.1, about 0.095.
  return 1.0f - std::exp(-dampenFactor * engine::Time::fixedDeltaTime());
}

engine::Vector3 SunBurnBehaviourBase::SmoothTowards(engine::Vector3 current, engine::Vector3 target,
                                                    engine::Vector3& velocity, float dampenFactor) const {
  return engine::SmoothDamp(current, target, velocity, SmoothFactor(dampenFactor), engine::Time::deltaTime());
}

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
