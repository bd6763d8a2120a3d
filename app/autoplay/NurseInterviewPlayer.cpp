/*
 * Taps its way through an interview as a small state machine: every Step re-checks the scene and
 * the timeout, then runs the current phase once. WaitButtons watches a button until its rectangle
 * stops changing and presses it, Tap holds and lifts, WaitGone counts the answer and loops back.
 * Enter clears the frame counters and restarts the clock the timeout is measured from, so phase
 * changes in play go through it. Done is final: Step returns before it looks for a scene again.
 */
#include "app/autoplay/NurseInterviewPlayer.h"

#include <string>

#include "minigames/nurse_interview/NurseInterviewSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"

namespace clinic::autoplay {

namespace Names = MiniGames::NurseInterview_Minigame::NurseInterviewNames;

namespace {
constexpr float ShownPixels = 1.0f;
}  // namespace

NurseInterviewPlayer::NurseInterviewPlayer(Options options) : _options(options), _view(Names::Root, Names::Camera) {}

std::optional<engine::Rect> NurseInterviewPlayer::ButtonOnScreen(int index) const {
  const engine::GameObject* button = _view.Object(std::string(Names::ButtonPrefix) + std::to_string(index));
  const auto* rect = button && button->activeInHierarchy() ? button->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return std::nullopt;
  const engine::Rect onScreen = rect->ScreenRect();
  if (onScreen.width < ShownPixels || onScreen.height < ShownPixels) return std::nullopt;
  return onScreen;
}

bool NurseInterviewPlayer::NurseHasEnded() const {
  const engine::GameObject* nurse = _view.Object(Names::Nurse);
  const auto* animator = nurse ? nurse->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return false;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  return state.IsName("Happy") || state.IsName("Sad");
}

void NurseInterviewPlayer::Step(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (!FindGame(world)) return;
  if (_finger.GivesUp(world, "NurseInterviewPlayer", static_cast<int>(_phase), _phaseStart, _options.phaseTimeout)) {
    _gaveUp = true;
    _phase = Phase::Done;
    return;
  }
  // Answers repeat in turn: with {2, 0} and three already given, 3 % 2 = 1 picks button 0. An
  // empty list means button 0, which also keeps the modulo from dividing by zero.
  const int wanted =
      _options.answers.empty() ? 0 : _options.answers[static_cast<std::size_t>(_answered) % _options.answers.size()];

  switch (_phase) {
    case Phase::WaitButtons: {
      if (NurseHasEnded()) {
        Enter(world, Phase::Done);
        return;
      }
      // The wanted answer, or the first one shown when that button is not.
      std::optional<engine::Rect> rect = ButtonOnScreen(wanted);
      // The search ends at the first index with no object, so buttons must be numbered from 0
      // without gaps.
      for (int i = 0; !rect && _view.Object(std::string(Names::ButtonPrefix) + std::to_string(i)); ++i)
        rect = ButtonOnScreen(i);
      if (!rect) {
        _seen.reset();
        return;
      }
      if (!_seen || _seen->center() != rect->center() || _seen->size() != rect->size()) {
        _seen = rect;
        _stillFrames = 0;
        return;
      }
      // With restFrames 6 the press comes on the seventh identical frame: the first one is stored,
      // the next six are counted.
      if (++_stillFrames < _options.restFrames) return;
      _finger.Press(world, rect->center());
      Enter(world, Phase::Tap);
      return;
    }

    case Phase::Tap:
      if (++_frames < _options.tapFrames) return;
      _finger.Lift(world);
      Enter(world, Phase::WaitGone);
      return;

    case Phase::WaitGone:
      // The buttons shrink away once an answer is taken.
      if (ButtonOnScreen(0) || ButtonOnScreen(wanted)) return;
      // Counted after the buttons have gone, so `wanted` stays the same through the tap and this
      // wait.
      ++_answered;
      Enter(world, Phase::WaitButtons);
      return;

    case Phase::Done:
      return;
  }
}

bool NurseInterviewPlayer::FindGame(engine::World& world) {
  // A new scene: the interview started (again) from the beginning.
  return _view.Follow(world, _finger, [&] {
    _answered = 0;
    Enter(world, Phase::WaitButtons);
  });
}

void NurseInterviewPlayer::Enter(engine::World& world, Phase phase) {
  _phase = phase;
  _phaseStart = world.Time().unscaledTime;
  _frames = 0;
  _seen.reset();
  _stillFrames = 0;
}

}  // namespace clinic::autoplay
