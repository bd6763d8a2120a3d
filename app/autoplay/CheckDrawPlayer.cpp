/*
 * Play runs one of two steps, chosen by _phase: the heart step reads the clipboard's number as
 * text and turns it into a press, a hold or a lift, and the breathing step leaves the tapping to
 * TapWhilePrompted. The label and time stored at a press are what later calls compare with to tell
 * whether the syringe works.
 */
#include "app/autoplay/CheckDrawPlayer.h"

#include <charconv>

#include "minigames/check_draw/CheckDrawTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"

namespace clinic::autoplay {

namespace Scene = MiniGames::CheckDraw_Minigame::CheckDrawScripts::CheckDrawScene;

CheckDrawPlayer::CheckDrawPlayer(Options options)
    : PhasedPlayer("CheckDrawPlayer", Scene::Root, Scene::Camera, Phase::HeartRate, options.phaseTimeout),
      _options(options) {}

void CheckDrawPlayer::Restart(engine::World& world) { Enter(world, Phase::HeartRate); }

void CheckDrawPlayer::Play(engine::World& world) {
  if (_phase == Phase::HeartRate)
    PlayHeartRate(world);
  else
    PlayBreathing(world);
}

std::string CheckDrawPlayer::RateLabel() const {
  engine::GameObject* object = _view.Shown(Scene::HeartRate);
  engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->PlainText() : std::string();
}

std::optional<int> CheckDrawPlayer::ShownRate() const {
  const std::string text = RateLabel();
  int rate = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
  // The whole label has to be a number: "72" gives 72, while "72 bpm" or an empty label gives
  // nullopt.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return rate;
}

void CheckDrawPlayer::PlayHeartRate(engine::World& world) {
  // The clipboard turns to the lungs once the heart is settled.
  if (!_view.Shown(Scene::IconHeart)) {
    // Lifted before the phase changes, so a syringe still held does not carry over into the
    // ventilator taps.
    _finger.Lift(world);
    Enter(world, Phase::Breathing);
    return;
  }
  const std::optional<int> rate = ShownRate();
  // While the number can't be read, the finger stays as it is, up or down.
  if (!rate) return;
  const bool inRange = *rate >= _options.lowestRate && *rate <= _options.highestRate;
  const double now = world.Time().time;
  if (_finger.Down()) {
    const bool unchanged = RateLabel() == _rateAtPress;
    if (inRange || (unchanged && now - _pressedAt >= _options.unchangedSeconds)) _finger.Lift(world);
    return;
  }
  // With the default range of 70 to 75, 72 presses nothing, 64 goes on to Adrenaline and 80 to
  // Sedative.
  if (inRange) return;
  // Adrenaline raises the rate, the sedative lowers it.
  const auto at = _view.See(world, *rate < _options.lowestRate ? Scene::Adrenaline : Scene::Sedative);
  if (!at) return;
  _finger.Press(world, *at);
  _rateAtPress = RateLabel();
  _pressedAt = now;
}

void CheckDrawPlayer::PlayBreathing(engine::World& world) {
  if (TapWhilePrompted(world, _view.Shown(Scene::TapAnimator), _view.See(world, Scene::Ventilator),
                       _options.framesBetweenTaps))
    Enter(world, Phase::Done);
}

}  // namespace clinic::autoplay
