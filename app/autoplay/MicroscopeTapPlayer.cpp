/*
 * Picks one target per Look step, presses on it, and lets the tap run through Down and Up before
 * looking again. Bacteria come first: the boss is considered only when NextBacterium finds none.
 * _tried and _lowestFill carry knowledge from one tap to the next, so a bacterium is not chosen
 * twice and a boss counts as progress only when its bar reaches a new low.
 */
#include "app/autoplay/MicroscopeTapPlayer.h"

#include <algorithm>
#include <string>

#include "minigames/microscope_tap/MicroscopeTapSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"

namespace clinic::autoplay {

namespace Names = MiniGames::MicroscopeTap_Minigame::MicroscopeTapNames;

namespace {

// Grown in far enough to be seen and aimed at.
constexpr float SeenScale = 0.9f;

bool Shows(const engine::GameObject* body, std::string_view state) {
  const auto* animator = body ? body->GetComponent<engine::Animator>() : nullptr;
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

}  // namespace

MicroscopeTapPlayer::MicroscopeTapPlayer(Options options)
    : PhasedPlayer("MicroscopeTapPlayer", Names::Root, Names::Camera, Phase::Look, options.phaseTimeout),
      _options(options) {
  ClockProgressOnly();
}

// Stages and bacteria are numbered from 0, and each search ends at the first number that is
// missing, so a gap hides whatever follows it. Hidden stages are passed over rather than ending
// the search.
engine::GameObject* MicroscopeTapPlayer::NextBacterium(engine::World& world) const {
  for (int stage = 0;; ++stage) {
    engine::GameObject* slide = _view.Object(std::string(Names::StagePrefix) + std::to_string(stage));
    if (!slide) return nullptr;
    if (!slide->activeInHierarchy()) continue;
    for (int i = 0;; ++i) {
      engine::GameObject* bacterium =
          PlayerFinger::FindUnder(*slide, std::string(Names::BacteriumPrefix) + std::to_string(i));
      if (!bacterium) break;
      const engine::GameObject* body = PlayerFinger::FindUnder(*bacterium, Names::Body);
      // A bacterium skipped here is not put in _tried, so one at scale 0.85 is passed over now and
      // chosen in a later frame once it reaches 0.9.
      if (!body || body->transform().lossyScale().x < SeenScale || Shows(body, "Destroy")) continue;
      if (std::any_of(_tried.begin(), _tried.end(), [&](const auto& t) { return t.Get() == bacterium; })) continue;
      if (_view.See(world, bacterium)) return bacterium;
    }
  }
}

bool MicroscopeTapPlayer::BossBursting() const { return Shows(_view.Object(Names::BossBody), "Destroy"); }

void MicroscopeTapPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::Look: {
      if (BossBursting()) {
        Enter(world, Phase::Done);
        return;
      }
      if (engine::GameObject* bacterium = NextBacterium(world)) {
        // Noted before the tap and whatever its outcome; otherwise a bacterium that survives would
        // be returned again and again and the boss never reached.
        _tried.emplace_back(bacterium);
        Tap(world, *bacterium, true);
        return;
      }
      const engine::GameObject* boss = _view.Object(Names::Boss);
      if (!boss || !boss->activeInHierarchy()) return;
      // Its bar going down is progress; taps on a boss that heals faster are not.
      if (const float fill = BossFill(); fill < _lowestFill) {
        _lowestFill = fill;
        Progress(world);
      }
      std::vector<engine::GameObject*> points;
      for (int i = 0;; ++i) {
        engine::GameObject* point = _view.Object(std::string(Names::HitPointPrefix) + std::to_string(i));
        if (!point) break;
        // Points out of view are left out, so the list can change length between taps. The running
        // counter is wrapped to the current length: count 5 with 3 points picks index 2.
        if (_view.See(world, point)) points.push_back(point);
      }
      // Going round the points, as a person's taps would.
      if (!points.empty()) Tap(world, *points[static_cast<std::size_t>(_nextHitPoint++) % points.size()], false);
      return;
    }

    case Phase::Down:
    case Phase::Up:
      TapSteps(world, Phase::Down, Phase::Up, Phase::Look, _options.downFrames, _options.upFrames);
      return;

    case Phase::Done:
      return;
  }
}

// The target must be in view in this same frame, since the result of See is dereferenced
// unchecked; both callers test it just before.
void MicroscopeTapPlayer::Tap(engine::World& world, engine::GameObject& target, bool progress) {
  _finger.Press(world, *_view.See(world, &target));
  ++_taps;
  if (progress) Progress(world);
  Enter(world, Phase::Down);
}

float MicroscopeTapPlayer::BossFill() const {
  engine::GameObject* bar = _view.Object(Names::HealthBar);
  const engine::GameObject* fill = bar ? PlayerFinger::FindUnder(*bar, "Fill") : nullptr;
  const auto* image = fill && fill->activeInHierarchy() ? fill->GetComponent<engine::Image>() : nullptr;
  return image ? image->fillAmount() : 1.0f;
}

void MicroscopeTapPlayer::Restart(engine::World& world) {
  _tried.clear();
  _taps = 0;
  _nextHitPoint = 0;
  // Above a full bar's 1.0, so the first sight of the boss counts as progress. After that 0.8
  // counts, but a bar healed back to 0.9 does not.
  _lowestFill = 2.0f;
  Enter(world, Phase::Look);
}

}  // namespace clinic::autoplay
