/*
 * Swipes the bar away with repeated strokes to the right, then pumps with single taps until the
 * finish animation shows. SwipePause and Swipe alternate, and only SwipePause moves on to Pump, so
 * the finger is up before the pumping starts. Pump compares where the needle is heading with the
 * zone's angle and taps while it would stay below. The needle angle and bar fill of the last look
 * are kept between steps and reset by FindGame for a new scene.
 */
#include "app/autoplay/HyperTensionPlayer.h"

#include "minigames/common/TemplateBuilder.h"
#include "minigames/hyper_tension/HyperTensionSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/ScreenState.h"
#include "platform/render/SpriteRenderer.h"

namespace clinic::autoplay {

namespace Names = MiniGames::HyperTension_Minigame::HyperTensionNames;

namespace {
// A bar shrunk this far has gone.
constexpr float Shrunk = 0.05f;
}  // namespace

HyperTensionPlayer::HyperTensionPlayer(Options options) : _options(options), _view(Names::Root, Names::Camera) {}

bool HyperTensionPlayer::BarGone() const {
  const engine::GameObject* bar = _view.Object(Names::SwipeBar);
  // A missing or hidden bar counts as gone too, so swiping ends whether the bar shrinks, is
  // switched off or is removed.
  return !bar || !bar->activeInHierarchy() || bar->transform().localScale().x < Shrunk;
}

float HyperTensionPlayer::BarFill() const {
  const engine::GameObject* bar = _view.Object(Names::ProgressBar);
  const auto* fill = bar ? bar->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
  const auto material = fill ? fill->sharedMaterial() : nullptr;
  // Without a readable bar the fill is taken as full, which cannot pass for emptying and so does
  // not extend the time limit.
  return material ? material->GetFloat(MiniGames::Common::FillProperty) : 1.0f;
}

void HyperTensionPlayer::Step(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (!FindGame(world)) return;
  if (_finger.GivesUp(world, "HyperTensionPlayer", static_cast<int>(_phase), _phaseStart, _options.phaseTimeout)) {
    _gaveUp = true;
    _phase = Phase::Done;
    return;
  }
  const auto& screen = world.Get<engine::ScreenState>();
  const float width = static_cast<float>(screen.width());

  switch (_phase) {
    case Phase::WaitCuff:
      if (_view.Settled(world, Names::SwipeBar)) Enter(world, Phase::SwipePause);
      return;

    case Phase::SwipePause:
      // A new swipe from the left, on the lower screen.
      if (BarGone()) {
        Enter(world, Phase::Pump);
        return;
      }
      _finger.Press(world, {width * _options.swipeFrom, PlayerFinger::ClearSpot(world).y});
      Enter(world, Phase::Swipe);
      return;

    case Phase::Swipe:
      // Both ends of the stroke are shares of the screen's width, but the step is a fixed distance
      // per frame, so a wider screen needs more frames for a stroke.
      if (BarGone() || _finger.At().x >= width * _options.swipeTo) {
        _finger.Lift(world);
        _phase = Phase::SwipePause;
        return;
      }
      _finger.MoveBy(world, {_options.swipeStep, 0.0f});
      return;

    case Phase::Pump: {
      const engine::GameObject* finish = _view.Object(Names::FinishAnim);
      if (finish && finish->activeInHierarchy()) {
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      const engine::GameObject* needle = _view.Object(Names::Needle);
      const engine::GameObject* zone = _view.Object(Names::Zone);
      if (!needle || !zone) return;
      const float at = needle->transform().localEulerAngles().z;
      // The needle's last change is carried on for some frames. With a look-ahead of 3, a needle
      // that went from 90 to 100 is expected at 130, so a zone at 120 gets no tap although the
      // needle is still below it.
      const float heading = at + (at - _lastNeedle) * _options.lookAheadFrames;
      // Stored before the lift below returns, so that the change always spans one step; otherwise
      // it would cover two after each tap and double the forecast.
      _lastNeedle = at;
      // A tap is a touch and a lift: one frame down, at least one up.
      if (_finger.Down()) {
        _finger.Lift(world);
        return;
      }
      // The bar emptying is the progress.
      const float fill = BarFill();
      if (fill < _lastFill) _phaseStart = world.Time().unscaledTime;
      // Stored even when the bar has filled up again, so a later fall is measured from the newest
      // level and not from the lowest one reached.
      _lastFill = fill;
      if (heading < zone->transform().localEulerAngles().z) {
        _finger.Press(world, PlayerFinger::ClearSpot(world));
        ++_taps;
      }
      return;
    }

    case Phase::Done:
      return;
  }
}

bool HyperTensionPlayer::FindGame(engine::World& world) {
  // A new scene: the level started (again) from the beginning.
  return _view.Follow(world, _finger, [&] {
    _taps = 0;
    _lastNeedle = 0.0f;
    // Starts as full, so the first reading below 1 already counts as progress.
    _lastFill = 1.0f;
    Enter(world, Phase::WaitCuff);
  });
}

void HyperTensionPlayer::Enter(engine::World& world, Phase phase) {
  _phase = phase;
  // Unscaled time keeps the limit running at its normal pace even when the game is slowed or
  // paused.
  _phaseStart = world.Time().unscaledTime;
  _view.ForgetSettling();
}

}  // namespace clinic::autoplay
