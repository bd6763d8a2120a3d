#include "app/autoplay/CheckDrawPlayer.h"

#include <charconv>

#include "minigames/check_draw/CheckDrawTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"

namespace clinic::autoplay {

namespace Scene = MiniGames::CheckDraw_Minigame::CheckDrawScripts::CheckDrawScene;

namespace {

std::string LabelText(engine::World& world, std::string_view name) {
  engine::GameObject* object = world.Find(name);
  engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->PlainText() : std::string();
}
}  // namespace

void CheckDrawPlayer::Step(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (!SeeCamera(world, Scene::Camera)) return;
  if (_phase == Phase::HeartRate)
    PlayHeartRate(world);
  else
    PlayBreathing(world);
}

std::optional<int> CheckDrawPlayer::ShownRate(engine::World& world) const {
  const std::string text = LabelText(world, Scene::HeartRate);
  int rate = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return rate;
}

void CheckDrawPlayer::PlayHeartRate(engine::World& world) {
  // The clipboard turns to the lungs once the heart is settled.
  if (!world.Find(Scene::IconHeart)) {
    Lift(world);
    _phase = Phase::Breathing;
    return;
  }
  const std::optional<int> rate = ShownRate(world);
  if (!rate) return;
  const bool inRange = *rate >= _options.lowestRate && *rate <= _options.highestRate;
  const double now = world.Time().time;
  if (IsDown()) {
    const bool unchanged = LabelText(world, Scene::HeartRate) == _rateAtPress;
    if (inRange || (unchanged && now - _pressedAt >= _options.unchangedSeconds)) Lift(world);
    return;
  }
  if (inRange) return;
  // Adrenaline raises the rate, the sedative lowers it.
  engine::GameObject* syringe = world.Find(*rate < _options.lowestRate ? Scene::Adrenaline : Scene::Sedative);
  const auto at = syringe ? OnScreen(*syringe) : std::nullopt;
  if (!at) return;
  Press(world, *at);
  _rateAtPress = LabelText(world, Scene::HeartRate);
  _pressedAt = now;
}

void CheckDrawPlayer::PlayBreathing(engine::World& world) {
  engine::GameObject* hint = world.Find(Scene::TapAnimator);
  if (!hint) {
    if (_sawTapHint) {
      Lift(world);
      _phase = Phase::Done;
    }
    return;
  }
  _sawTapHint = true;
  if (IsDown()) {
    Lift(world);
    _frame = 0;
    return;
  }
  if (++_frame < _options.framesBetweenTaps) return;
  engine::GameObject* ventilator = world.Find(Scene::Ventilator);
  if (const auto at = ventilator ? OnScreen(*ventilator) : std::nullopt) Press(world, *at);
}

}  // namespace clinic::autoplay
