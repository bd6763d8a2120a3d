/*
 * Plays the tooth level as a chain of phases: a loop of PickImplant, Carry and LetGo for the
 * implants, then a wait and a work phase each for the scaler and the brush. The wait phases also
 * record what the work phases compare against: the stones' places for Scale and the plaque colour
 * for Brush. Steering starts from the tool's or implant's screen position, so an offset between it
 * and the finger does not matter.
 */
#include "app/autoplay/ToothRepairPlayer.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "minigames/tooth_repair/ToothRepairSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintSurface.h"

namespace clinic::autoplay {

namespace Names = MiniGames::ToothRepair_Minigame::ToothRepairNames;

namespace {

// Kept in the same order as ToothRepairPhase; a new phase needs its name at the matching place.
constexpr std::array<std::string_view, 8> kPhaseNames{"PickImplant", "Carry",     "LetGo", "WaitScaler",
                                                      "Scale",       "WaitBrush", "Brush", "Done"};

// Each channel must differ by less than 0.02, and alpha is ignored: 0.50 matches 0.51 but not
// 0.53.
bool SameColour(const engine::Color& a, const engine::Color& b) {
  constexpr float near = 0.02f;
  return std::abs(a.r - b.r) < near && std::abs(a.g - b.g) < near && std::abs(a.b - b.b) < near;
}

}  // namespace

ToothRepairPlayer::ToothRepairPlayer(Options options)
    : PhasedPlayer("ToothRepairPlayer", Names::Root, Names::Camera, Phase::PickImplant, options.phaseTimeout,
                   kPhaseNames),
      _options(options) {}

void ToothRepairPlayer::Restart(engine::World& world) {
  _implant = nullptr;
  _ghost = nullptr;
  _stones.Clear();
  Enter(world, Phase::PickImplant);
}

// The normal set-up wins if both are shown; null when neither is.
engine::GameObject* ToothRepairPlayer::SetUp() const {
  for (std::string_view name : {Names::NormalLevel, Names::RewardedLevel})
    if (engine::GameObject* shown = _view.Shown(name)) return shown;
  return nullptr;
}

engine::GameObject* ToothRepairPlayer::NextImplant(engine::World& world) const {
  for (engine::GameObject* implant : _view.ShownStartingWith(Names::ImplantPrefix))
    if (_view.See(world, implant)) return implant;
  return nullptr;
}

engine::GameObject* ToothRepairPlayer::NearestGhost(engine::World& world, engine::Vector2 from) const {
  engine::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (engine::GameObject* ghost : _view.ShownStartingWith(Names::Ghost)) {
    const auto at = _view.See(world, ghost);
    if (!at) continue;
    const float d = glm::length(*at - from);
    if (d < bestDistance) {
      bestDistance = d;
      best = ghost;
    }
  }
  return best;
}

// Searches both gums and keeps the closer match. A gum without a match is skipped, and the result
// is empty when neither has one or no set-up is shown.
std::optional<engine::Vector2> ToothRepairPlayer::PlaqueSpot(engine::World& world, engine::Vector2 from) const {
  engine::GameObject* setUp = SetUp();
  if (!setUp) return std::nullopt;
  std::optional<engine::Vector2> best;
  for (std::string_view name : {Names::GumUp, Names::GumDown}) {
    const auto spot = _view.NearestTexel(world, PlayerFinger::FindUnder(*setUp, name), from,
                                         [this](const engine::Color& c) { return SameColour(c, _plaque); });
    if (spot && (!best || glm::length(*spot - from) < glm::length(*best - from))) best = spot;
  }
  return best;
}

void ToothRepairPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::PickImplant: {
      engine::GameObject* implant = NextImplant(world);
      // No implant can be seen on screen, so the implant loop ends here and the scaler is awaited.
      if (!implant) {
        Enter(world, Phase::WaitScaler);
        return;
      }
      if (!_view.Settled(world, "implant", implant)) return;
      _implant = implant;
      // The position is read without a check because NextImplant returns only an implant that See
      // has just placed.
      _finger.Press(world, *_view.See(world, implant));
      Enter(world, Phase::Carry);
      return;
    }

    case Phase::Carry: {
      engine::GameObject* implant = _implant.Get();
      const auto implantAt = _view.See(world, implant);
      engine::GameObject* ghost = _ghost.Get();
      // The ghost is chosen once per carry and then kept, so the target does not switch when
      // another ghost becomes nearer on the way.
      if (!ghost) {
        if (!implantAt) {
          Enter(world, Phase::LetGo);
          return;
        }
        ghost = NearestGhost(world, *implantAt);
        if (!ghost) {
          // No light yet: the implant is not in play; let go and try again.
          if (PhaseSeconds(world) > _options.pickResponseSeconds) Enter(world, Phase::LetGo);
          return;
        }
        _ghost = ghost;
      }
      const auto ghostAt = _view.See(world, ghost);
      if (!ghostAt || !implantAt) {
        // The ghost gave way to the fitted tooth.
        Progress(world);
        Enter(world, Phase::LetGo);
        return;
      }
      _finger.Steer(world, *implantAt, *ghostAt);
      return;
    }

    case Phase::LetGo:
      // One frame up, so the next touch is a new press.
      _finger.Lift(world);
      // Both references are dropped so that the next carry chooses its ghost afresh rather than
      // steering to the previous one.
      _implant = nullptr;
      _ghost = nullptr;
      if (PhaseFrames() > 1) Enter(world, Phase::PickImplant);
      return;

    case Phase::WaitScaler: {
      if (!_view.See(world, Names::ScalerTip) || !_view.Settled(world, Names::Scaler)) return;
      engine::GameObject* setUp = SetUp();
      engine::GameObject* stones = setUp ? PlayerFinger::FindUnder(*setUp, Names::Stones) : nullptr;
      if (!stones) return;
      _stones.Clear();
      // The stones are noted before the press, while the scaler has not yet been steered at them;
      // Scale relies on these places to tell which are still in place.
      _stones.Note(world, _view, *stones, Names::StonePrefix);
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Scale);
      return;
    }

    case Phase::Scale: {
      const auto tipAt = _view.See(world, Names::ScalerTip);
      // Without a tip there is no stone either, so the single check below covers both and the tip
      // can be dereferenced when steering.
      const auto stone = tipAt ? _stones.Nearest(world, _view, *tipAt) : std::nullopt;
      if (!stone) {
        _finger.Lift(world);
        Enter(world, Phase::WaitBrush);
        return;
      }
      _finger.Steer(world, *tipAt, *stone, _options.fine);
      return;
    }

    case Phase::WaitBrush: {
      if (!_view.See(world, Names::BrushSphere) || !_view.Settled(world, Names::Brush)) return;
      engine::GameObject* setUp = SetUp();
      engine::GameObject* gum = setUp ? PlayerFinger::FindUnder(*setUp, Names::GumUp) : nullptr;
      const auto* surface = gum ? gum->GetComponent<engine::paint::PaintSurface>() : nullptr;
      if (!surface) return;
      // The corner texel of the upper gum serves as the plaque colour for both gums. It has to be
      // read before brushing starts, since PlaqueSpot looks for texels that still match it.
      _plaque = surface->Texel(0, 0);
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Brush);
      return;
    }

    case Phase::Brush: {
      const auto sphereAt = _view.See(world, Names::BrushSphere);
      const auto spot = sphereAt ? PlaqueSpot(world, *sphereAt) : std::nullopt;
      if (!sphereAt || !spot) {
        // The brush has gone, or nothing is left to clean.
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      _finger.Steer(world, *sphereAt, *spot, _options.fine);
      return;
    }

    case Phase::Done:
      return;
  }
}

}  // namespace clinic::autoplay
