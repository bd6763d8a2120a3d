/*
 * Plays the varicosis level with one finger that drags a tool from a distance, first the shaver
 * and then the needle. Approach and Stroke alternate for one hair at a time, and Drain follows
 * whichever vein is lit. The tools are looked up at the start of each Play call, and their coming
 * and going moves the phases on. Both halves share _hair as the current target: a hair while
 * shaving, a vein's highlight while draining. KeepFingerOnScreen may take over a frame to set the
 * finger down again, and the tool then waits for the next call.
 */
#include "app/autoplay/FixMyVaricosisPlayer.h"

#include <cmath>
#include <limits>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/fix_my_varicosis/FixMyVaricosisSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

namespace Names = MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisNames;

FixMyVaricosisPlayer::FixMyVaricosisPlayer(Options options)
    : PhasedPlayer("FixMyVaricosisPlayer", Names::Root, Names::Camera, Phase::WaitShaver, options.phaseTimeout),
      _options(options) {}

void FixMyVaricosisPlayer::Play(engine::World& world) {
  engine::GameObject* shaver = Shaver();
  const auto shaverAt = _view.See(world, shaver);
  engine::GameObject* needle = _view.Object(Names::NeedleModel);
  const auto needleAt = _view.See(world, needle);

  switch (_phase) {
    case Phase::WaitShaver:
      if (needleAt) {
        // No hairs to cut: the needle came at once.
        Enter(world, Phase::WaitNeedle);
        return;
      }
      if (!shaverAt || !Grown(shaver)) return;
      // The shaver follows drags from anywhere: the finger works it from below, clear of the panel.
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Approach);
      return;

    case Phase::Approach: {
      if (!shaverAt) {
        Enter(world, Phase::WaitNeedle);
        return;
      }
      if (KeepFingerOnScreen(world)) return;
      engine::GameObject* hair = _hair.Get();
      // The chosen hair is kept while it exists and can be seen, so the shaver does not waver
      // between two hairs on its way. The weak reference turns null if the hair is destroyed.
      if (!hair || !_view.See(world, hair)) {
        hair = NextHair(world, *shaverAt);
        _hair = hair;
        if (!hair) {
          Enter(world, Phase::WaitNeedle);
          return;
        }
        Progress(world);  // a new hair is progress
      }
      // Screen y grows upward, so the stroke starts strokeReach under the hair. With a hair at 500
      // and a reach of 80, the shaver is brought to 420 and the stroke ends once it is above 580;
      // at 12 pixels a frame that takes 14 frames if the shaver moves as far as the finger.
      const engine::Vector2 below = *_view.See(world, hair) - engine::Vector2{0.0f, _options.strokeReach};
      // The phase is set directly because Enter would clear _hair, and Stroke needs the hair
      // chosen here.
      if (_finger.Steer(world, *shaverAt, below)) _phase = Phase::Stroke;
      return;
    }

    case Phase::Stroke: {
      engine::GameObject* hair = _hair.Get();
      const auto hairAt = _view.See(world, hair);
      // Standing dereferences the hair, so it must come after the test that the hair was seen. The
      // stroke ends when the hair is cut or has been passed; a hair that was passed but still
      // stands can be chosen again by NextHair.
      if (!shaverAt || !hairAt || !Standing(*hair) || shaverAt->y > hairAt->y + _options.strokeReach) {
        _hair = nullptr;
        _phase = Phase::Approach;
        return;
      }
      if (KeepFingerOnScreen(world)) return;
      _finger.MoveBy(world, {0.0f, _options.strokePixels});
      return;
    }

    case Phase::WaitNeedle:
      if (!needleAt) {
        // The needle comes as the shaver goes, and leaves at once when there is no vein to drain.
        if (PhaseSeconds(world) > 0.5 && !shaverAt) {
          _finger.Lift(world);
          Enter(world, Phase::Done);
        }
        return;
      }
      if (!Grown(needle)) return;
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Drain);
      return;

    case Phase::Drain: {
      if (!needleAt) {
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      if (KeepFingerOnScreen(world)) return;
      engine::GameObject* vein = LitVein();
      const auto veinAt = _view.See(world, vein);
      const auto tipAt = _view.See(world, Names::NeedleTip);
      if (!veinAt || !tipAt) return;
      // In this phase _hair remembers the last vein, so progress is reported once per change of
      // vein and not in each frame.
      if (vein != _hair.Get()) {
        _hair = vein;
        Progress(world);  // a new vein is progress
      }
      // On the vein the finger keeps still while it drains.
      _finger.Steer(world, *tipAt, *veinAt);
      return;
    }

    case Phase::Done:
      return;
  }
}

// Either model may be in use, so the one active in the scene is taken. Null means that no shaver
// is out.
engine::GameObject* FixMyVaricosisPlayer::Shaver() const {
  for (std::string_view name : {Names::StandardShaverModel, Names::RewardedShaverModel})
    if (engine::GameObject* model = _view.Object(name); model && model->activeInHierarchy()) return model;
  return nullptr;
}

// Waits until a tool has scaled up almost fully before it is used. The limit lies just under 1 so
// that a rounding error in the scale does not hold the player up. Null counts as not grown.
bool FixMyVaricosisPlayer::Grown(const engine::GameObject* model) {
  return model && model->transform().lossyScale().x > 0.99f;
}

// A child without an animator does not count as standing, so NextHair passes over it.
bool FixMyVaricosisPlayer::Standing(const engine::GameObject& hair) {
  const auto* animator = hair.GetComponent<engine::Animator>();
  return animator && !animator->GetCurrentAnimatorStateInfo(0).IsName("Shave");
}

// The lowest hair still standing in the shaver's column, else the lowest anywhere.
engine::GameObject* FixMyVaricosisPlayer::NextHair(engine::World& world, engine::Vector2 shaver) const {
  engine::GameObject* hairs = _view.Object(Names::Hairs);
  if (!hairs) return nullptr;
  engine::GameObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  engine::Transform& parent = hairs->transform();
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::GameObject& hair = parent.GetChild(i)->gameObject();
    const auto at = _view.See(world, &hair);
    if (!Standing(hair) || !at) continue;
    // The penalty is far larger than a screen's height, so a hair in the shaver's column wins over
    // any outside it. With the shaver at x 300 and a reach of 80, a hair at (320, 700) scores 700
    // and one at (500, 200) scores 10200, so the higher but nearer column is finished first.
    const float score = at->y + (std::abs(at->x - shaver.x) > _options.strokeReach ? 10000.0f : 0.0f);
    if (score < bestScore) {
      bestScore = score;
      best = &hair;
    }
  }
  return best;
}

// The vein whose highlight is shown and not yet empty.
engine::GameObject* FixMyVaricosisPlayer::LitVein() const {
  engine::GameObject* veins = _view.Object(Names::Veins);
  if (!veins) return nullptr;
  engine::Transform& parent = veins->transform();
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::GameObject* highlight = PlayerFinger::FindUnder(parent.GetChild(i)->gameObject(), Names::VeinHighlight);
    const engine::Renderer* renderer = highlight ? highlight->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer || !highlight->activeInHierarchy() || !renderer->sharedMaterial()) continue;
    // Takes the first child that passes, in child order, and returns its highlight object rather
    // than the vein itself. A highlight filled to 0 is drained and is passed over even if it is
    // still active.
    if (renderer->sharedMaterial()->GetFloat(MiniGames::Common::FillProperty) > 0.0f) return highlight;
  }
  return nullptr;
}

// Starting again takes two calls: the first lifts the finger at the edge, the next presses at the
// clear spot. Both return true so that the caller does not move the finger in that frame.
bool FixMyVaricosisPlayer::KeepFingerOnScreen(engine::World& world) {
  if (!_finger.Down()) {
    _finger.Press(world, PlayerFinger::ClearSpot(world));
    return true;
  }
  const auto& screen = world.Get<engine::ScreenState>();
  const engine::Vector2 at = _finger.At();
  const float m = _options.edgeMargin;
  // With a margin of 40 on a screen 1080 wide, an x below 40 or above 1040 lifts the finger.
  if (at.x < m || at.y < m || at.x > static_cast<float>(screen.width()) - m ||
      at.y > static_cast<float>(screen.height()) - m) {
    _finger.Lift(world);
    return true;
  }
  return false;
}

// Hides the base class's Enter to drop the target, so a phase entered through it does not start
// with the hair or vein of the one before.
void FixMyVaricosisPlayer::Enter(engine::World& world, Phase phase) {
  _hair = nullptr;
  PhasedPlayer::Enter(world, phase);
}

}  // namespace clinic::autoplay
