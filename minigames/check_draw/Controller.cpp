/*
 * Runs the game from the heart-rate stage through the ventilator stage to the finish. While
 * _isFirstStage is set, Update works out the rate from the syringes and moves on once it is in
 * range; the second stage ends on the ventilator's OnStageCompleted event. Timed steps are queued
 * with After, and the delays within one method count from the same call, so their order rests on
 * the settings' values. Init has to run first, as it picks the level and reads the starting rate.
 */
#include "minigames/check_draw/Controller.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

using Common::After;
using MiniGameSystem::Managers::VibrationManager;

namespace {
// Gives Syringes() something to return by reference when there is no level, so its callers loop
// zero times.
const std::vector<engine::Weak<SyringeController>> NoSyringes;
}  // namespace

void Controller::Init(int /*levelIndex*/) {
  statics->_instance = this;
  _currentLevel = _levels.empty() ? nullptr : _levels.front().Get();
  if (!_currentLevel) engine::Debug::LogError("CheckDraw Controller: the scene has no level entry");
  for (const auto& syringe : Syringes())
    if (SyringeController* s = syringe.Get()) s->Init();
  if (SyringeInputHandler* input = _inputHandler.Get()) input->Init(Syringes());
  // The scene's label holds the starting heart rate.
  const std::string start = _text ? _text.Get()->PlainText() : std::string();
  const auto [end, error] = std::from_chars(start.data(), start.data() + start.size(), _rhythm);
  // The end check turns away a label that is only partly a number: "58 bpm" parses as 58 but stops
  // early, so the rate starts at 0.
  if (error != std::errc() || end != start.data() + start.size()) {
    engine::Debug::LogErrorFormat("CheckDraw Controller: the heart-rate label \"{}\" is not a number; it starts at 0",
                                  start);
    _rhythm = 0;
  }
  _isFirstStage = false;
  StartFirstStage();
}

const std::vector<engine::Weak<SyringeController>>& Controller::Syringes() const {
  CheckDrawLevelManager* level = _currentLevel.Get();
  return level ? level->SyringeControllers() : NoSyringes;
}

void Controller::Trigger(const engine::Weak<engine::Animator>& animator, const char* trigger) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

void Controller::Play(const engine::Weak<engine::Animator>& animator, const char* state) {
  if (engine::Animator* a = animator.Get()) a->Play(state);
}

void Controller::ShowIcons(bool heart) {
  if (engine::GameObject* icon = _iconHeart.Get()) icon->SetActive(heart);
  if (engine::GameObject* icon = _iconHugs.Get()) icon->SetActive(!heart);
}

void Controller::StartFirstStage() {
  Trigger(_cameraAnim, "CameraGameStart");
  Play(_doctorAnim, "DoctorReacts");
  ShowIcons(true);
  After(*this, _firstStageAnimDelay, [](Controller& c) { c.Play(c._clipBoardAnim, "CBFirstStageEnter"); });
  // By default this comes at 2.0 s and the input below at 2.8 s, so the label and the serum bag
  // already follow the syringes at the first press.
  After(*this, _cbFirstWaitForEnterDelay, [](Controller& c) {
    c.Trigger(c._clipBoardAnim, "CBFSSidePlace");
    c._isFirstStage = true;
    for (const auto& syringe : c.Syringes())
      if (SyringeController* s = syringe.Get()) s->OnSerumFilled.Add(&c, &Controller::OnSerumFilled);
  });
  After(*this, _cbFirsStageActivateDelay, [](Controller& c) {
    if (SyringeInputHandler* input = c._inputHandler.Get()) input->ControlActivate();
  });
}

// Adds each syringe's used share times its multiplier, rounded per syringe. From 58, an adrenaline
// syringe with 0.7 left gives 58 + 0.3 * 40 = 70. The base in _rhythm stays unchanged, so the sum
// can be made afresh on each update.
int Controller::CalculateRhythm() const {
  int rate = _rhythm;
  for (const auto& syringe : Syringes()) {
    const SyringeController* s = syringe.Get();
    if (!s || (s->Type() != SyringeType::Adrenaline && s->Type() != SyringeType::Sedative)) continue;
    rate += engine::RoundToInt((1.0f - s->CurrentPercentage()) * s->RhythmMultiplier());
  }
  return rate;
}

void Controller::Update() {
  if (!_isFirstStage) return;
  const int rate = CalculateRhythm();
  if (engine::Text* text = _text.Get()) text->text = std::to_string(rate);
  if (CheckRhythm(rate))
    FirstStageCompleted();
  else
    RefillWhenOutOfReach();
}

// Compares the span of rates still possible with the target range. A syringe spans from its
// present effect to that of a wholly used one, or stays at the present effect once it can't be
// pressed. With 0.28 of the sedative left and the adrenaline full, the highest rate is 58 - 29 +
// 40 = 69, below 70, so the range is out of reach.
bool Controller::RangeReachable(bool fromFull) const {
  int lowest = _rhythm;
  int highest = _rhythm;
  for (const auto& syringe : Syringes()) {
    const SyringeController* s = syringe.Get();
    if (!s || (s->Type() != SyringeType::Adrenaline && s->Type() != SyringeType::Sedative)) continue;
    const float left = fromFull ? 1.0f : s->CurrentPercentage();
    const int now = engine::RoundToInt((1.0f - left) * s->RhythmMultiplier());
    const int emptied = fromFull || s->CanEmpty() ? engine::RoundToInt(s->RhythmMultiplier()) : now;
    lowest += std::min(now, emptied);
    highest += std::max(now, emptied);
  }
  return lowest <= _upperLimitRhythm && highest >= _lowerLimitRhythm;
}

// Without this, a player who pushed a syringe too far could only restart.
void Controller::RefillWhenOutOfReach() {
  if (RangeReachable(false)) return;
  // Full syringes wouldn't help either, so refilling would repeat without end; the error is logged
  // once instead.
  if (!RangeReachable(true)) {
    if (!_outOfReachLogged)
      engine::Debug::LogErrorFormat("CheckDraw Controller: the syringes cannot bring the heart rate {} into {} to {}",
                                    _rhythm, _lowerLimitRhythm, _upperLimitRhythm);
    _outOfReachLogged = true;
    return;
  }
  // Waits for the release, since Refill would cancel the tween of a syringe still being held.
  for (const auto& syringe : Syringes())
    if (const SyringeController* s = syringe.Get(); s && s->Selected()) return;
  engine::Debug::Log("CheckDraw Controller: the heart rate is out of the syringes' reach; they are refilled");
  for (const auto& syringe : Syringes())
    if (SyringeController* s = syringe.Get()) s->Refill();
}

void Controller::OnSerumFilled(float percentage) {
  if (SerumBehaviour* serum = _serum.Get()) serum->FillSerum(percentage);
}

void Controller::FirstStageCompleted() {
  // Cleared before the event is raised, so Update can't complete the stage a second time.
  _isFirstStage = false;
  OnStageCompleted.Raise();
  StartSecondStage();
}

void Controller::StartSecondStage() {
  if (SyringeInputHandler* input = _inputHandler.Get()) input->ControlDeactivate();
  for (const auto& syringe : Syringes()) {
    if (SyringeController* s = syringe.Get()) {
      s->OnSerumFilled.Remove(this, &Controller::OnSerumFilled);
      // With the input listeners gone, the release of a held syringe no longer arrives, so its
      // tween and haptic are stopped here.
      s->ControlDeactivate();
    }
  }
  Trigger(_clipBoardAnim, "CBFSExit");
  Trigger(_cameraAnim, "CameraSecondStage");
  After(*this, _secondStageAnimDelay, [](Controller& c) {
    c.ShowIcons(false);
    c.Play(c._clipBoardAnim, "CBFirstStageEnter");
  });
  After(*this, _cbSecondWaitForEnterDelay, [](Controller& c) { c.Trigger(c._clipBoardAnim, "CBFSSidePlace"); });
  After(*this, _cbSecondStageActivateDelay, [](Controller& c) {
    if (engine::GameObject* input = c._input.Get()) input->SetActive(true);
    if (VentilatorController* ventilator = c._ventilator.Get()) {
      ventilator->OnStageCompleted.Add(&c, &Controller::OnSecondStageCompleted);
      ventilator->Activate();
    }
  });
}

void Controller::OnSecondStageCompleted() { FinishGame(); }

void Controller::FinishGame() {
  if (engine::GameObject* input = _input.Get()) input->SetActive(false);
  if (VentilatorController* ventilator = _ventilator.Get()) ventilator->Deactivate();
  Trigger(_clipBoardAnim, "CBFSExit");
  After(*this, _cbEndWaitForExitDelay, [](Controller& c) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    c.Trigger(c._cameraAnim, "CameraEndGame");
    c.Play(c._doctorAnim, "DoctorVictory");
  });
  After(*this, _finishAnimDelay, [](Controller& c) { c.OnFinish.Raise(); });
}

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
