/*
 * Runs the suction stage from the cup's arrival to its departure. Init slides the cup in and then
 * listens for taps; each tap tweens the patient's motion value upwards. When that value reaches
 * _doneAt, Dispose stops listening, completes the motion, shows the poison and slides the cup out
 * before reporting the stage as complete.
 */
#include "minigames/who_bit_me/WhoBiteCupBehaviour.h"

#include <utility>

#include "core/feedback/VibrationManager.h"
#include "minigames/who_bit_me/WhoBiteWoundedBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

// The starting place is stored before the slide, since Dispose returns the cup there. Taps count
// only after arrival, because the handler is added when the slide ends.
void WhoBiteCupBehaviour::Init(GenericInputHandler* inputHandler, WhoBiteWoundedBehaviour* wounded,
                               std::function<void()> onComplete) {
  _inputHandler = inputHandler;
  _wounded = wounded;
  gameObject().SetActive(true);
  _outPosition = transform().localPosition();
  Tween::MoveLocal(gameObject(), _initPosition, _initTime).SetOnComplete([this, onComplete = std::move(onComplete)] {
    if (GenericInputHandler* input = _inputHandler.Get()) input->OnSelect.Add(this, &WhoBiteCupBehaviour::OnSelected);
    if (onComplete) onComplete();
  });
}

void WhoBiteCupBehaviour::OnSelected(engine::PointerEventData& /*data*/) {
  SetAnimationMotion(_pumpAmount);
  PlayPumpAnim();
  PlayVibration();
}

// Adds to the value reached so far. Spaced taps of 0.2 give 0.2, 0.4, 0.6 and 0.8, and the fifth
// passes 0.89 on its way to 1. A tap during a running tween starts from the value at that moment.
void WhoBiteCupBehaviour::SetAnimationMotion(float amount) {
  WhoBiteWoundedBehaviour* wounded = _wounded.Get();
  if (!wounded) return;
  const float from = wounded->GetMotionTime();
  engine::Weak<WhoBiteWoundedBehaviour> patient(wounded);
  _motionTweenId = Tween::Value(gameObject(), from, from + amount, _pumpSeconds)
                       .SetOnUpdate([this, patient](float motion) {
                         if (_isDisposed) return;
                         if (patient) patient->SetMotionTime(motion);
                         if (motion >= _doneAt) Dispose();
                       })
                       .Id();
  _suctionTweens.push_back(_motionTweenId);
}

void WhoBiteCupBehaviour::PlayPumpAnim() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(SuckTrigger);
}

// Odd taps feel soft and even ones medium.
void WhoBiteCupBehaviour::PlayVibration() {
  ++_vibrationCount;
  VibrationManager::Vibrate(_vibrationCount % 2 == 1 ? VibrationManager::HapticTypes::SoftImpact
                                                     : VibrationManager::HapticTypes::MediumImpact);
}

void WhoBiteCupBehaviour::Dispose() {
  // Overlapping taps each run a suction tween that can reach the end; the first ends the stage.
  if (_isDisposed) return;
  _isDisposed = true;
  // Cancels by id, so just the suction tweens stop.
  for (const engine::TweenId id : _suctionTweens) Tween::Cancel(gameObject(), id);
  _suctionTweens.clear();
  if (GenericInputHandler* input = _inputHandler.Get()) input->OnSelect.Remove(this, &WhoBiteCupBehaviour::OnSelected);
  WhoBiteWoundedBehaviour* wounded = _wounded.Get();
  // Without a patient the tween still runs from 0, so the stage can end.
  const float from = wounded ? wounded->GetMotionTime() : 0.0f;
  engine::Weak<WhoBiteWoundedBehaviour> patient(wounded);
  Tween::Value(gameObject(), from, 1.0f, _endMotionTime)
      .SetOnUpdate([patient](float motion) {
        if (patient) patient->SetMotionTime(motion);
      })
      .SetOnComplete([this] {
        for (const auto& poison : _poisonObjects)
          if (engine::GameObject* object = poison.Get()) object->SetActive(true);
        // The delay leaves the poison in view before the cup moves.
        Tween::MoveLocal(gameObject(), _outPosition, _initTime).SetDelay(_leaveDelay).SetOnComplete([this] {
          OnCupStageComplete.Raise();
          gameObject().SetActive(false);
          for (const auto& sprite : _sprites)
            if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->gameObject().SetActive(false);
        });
      });
}

void WhoBiteCupBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_animator", static_cast<bool>(_animator));
  report.NeedAll("_poisonObjects", _poisonObjects);
  report.NeedAll("_sprites", _sprites);
}

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
