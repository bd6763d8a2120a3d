/*
 * Plays the level as a chain of phases that either wait for an object to come to rest or work the
 * finger until the screen shows that the step is done. Each call of Play handles the current phase
 * and looks its objects up again by name, so this class keeps no object pointers between calls.
 * The count of marked bites is shared: the search for the nearest bite writes it, and
 * WatchProgress compares it with the count before.
 */
#include "app/autoplay/WhoBitMePlayer.h"

#include <limits>

#include "minigames/who_bit_me/WhoBitMeSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

namespace Names = MiniGames::WhoBitMe_Minigame::WhoBitMeNames;

namespace {
// Listed in the order of WhoBitMePhase, one name for each enumerator.
constexpr std::string_view Phases[] = {"WaitCup", "Pump",          "WaitSalve", "Spray", "WaitEpipen",
                                       "Charge",  "WaitInjection", "Inject",    "Done"};
const Steering NozzleSteering{0.3f, 18.0f, 10.0f};
// Shares of the screen from the clear spot, tried in turn.
constexpr engine::Vector2 FreeSpotShifts[] = {{0.0f, 0.0f}, {-0.3f, 0.0f}, {0.3f, 0.0f}, {0.0f, -0.1f}, {0.0f, 0.1f}};
}  // namespace

WhoBitMePlayer::WhoBitMePlayer(Options options)
    : PhasedPlayer("WhoBitMePlayer", Names::Root, Names::Camera, Phase::WaitCup, options.phaseTimeout, Phases),
      _options(options) {}

engine::GameObject* WhoBitMePlayer::Level() const {
  engine::GameObject* root = _view.Root();
  if (!root) return nullptr;
  engine::Transform& t = root->transform();
  // The set-up shown is the one with a patient in it.
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& child = t.GetChild(i)->gameObject();
    if (child.activeSelf() && PlayerFinger::FindUnder(child, Names::Patient)) return &child;
  }
  return nullptr;
}

// Null covers both no active set-up and no such object in it, so callers need only one check.
engine::GameObject* WhoBitMePlayer::InLevel(std::string_view name) const {
  engine::GameObject* level = Level();
  return level ? PlayerFinger::FindUnder(*level, name) : nullptr;
}

std::optional<engine::Vector2> WhoBitMePlayer::See(engine::World& world, std::string_view name) const {
  engine::GameObject* object = InLevel(name);
  return object && object->activeInHierarchy() ? _view.See(world, object) : std::nullopt;
}

bool WhoBitMePlayer::Settled(engine::World& world, std::string_view name) {
  engine::GameObject* object = InLevel(name);
  return object && object->activeInHierarchy() && _view.Settled(world, name, object);
}

std::optional<engine::Vector2> WhoBitMePlayer::FreeSpot(engine::World& world) const {
  const engine::Vector2 clear = PlayerFinger::ClearSpot(world);
  const auto& screen = world.Get<engine::ScreenState>();
  const float w = static_cast<float>(screen.width());
  const float h = static_cast<float>(screen.height());
  // On a 1000 by 2000 screen with the clear spot at (500, 600), this tries (500, 600), (200, 600),
  // (800, 600), (500, 400) and (500, 800), and takes the first that reaches the game.
  for (const engine::Vector2 shift : FreeSpotShifts) {
    const engine::Vector2 at{clear.x + shift.x * w, clear.y + shift.y * h};
    if (_view.Reaches(at)) return at;
  }
  return std::nullopt;
}

bool WhoBitMePlayer::ShowsLarge(const engine::GameObject* object) const {
  // The world scale is read, so a parent that is scaled down counts too. Exactly 0.5 is not large.
  return object && object->activeInHierarchy() && object->transform().lossyScale().x > 0.5f;
}

// Besides finding the bite, this stores the new count in _marked. Without a level it returns early
// and leaves the old count.
std::optional<engine::Vector2> WhoBitMePlayer::NearestMarkedBite(engine::World& world, engine::Vector2 from) {
  engine::GameObject* level = Level();
  if (!level) return std::nullopt;
  std::optional<engine::Vector2> nearest;
  float best = std::numeric_limits<float>::max();
  int marked = 0;
  for (int i = 0;; ++i) {
    const std::string index = std::to_string(i);
    engine::GameObject* bite = PlayerFinger::FindUnder(*level, std::string(Names::BitePrefix) + index);
    // Bites are numbered from 0 without gaps: the first missing number ends the search, while a
    // hidden marker only skips its bite.
    if (!bite) break;
    engine::GameObject* marker = PlayerFinger::FindUnder(*bite, std::string(Names::BiteMarkerPrefix) + index);
    if (!marker || !marker->activeInHierarchy()) continue;
    const auto at = _view.See(world, bite);
    if (!at) continue;
    ++marked;
    const float distance = glm::length(*at - from);
    if (distance < best) {
      best = distance;
      nearest = at;
    }
  }
  _marked = marked;
  return nearest;
}

void WhoBitMePlayer::WatchProgress(engine::World& world) {
  // A bite healed is progress, however long the others take.
  const int before = _marked;
  // A negative count means Spray has not counted yet; Play makes the first count.
  if (_phase != Phase::Spray || before < 0) return;
  if (auto nozzle = See(world, Names::SalveNozzle)) NearestMarkedBite(world, *nozzle);
  if (_marked < before) Progress(world);
}

void WhoBitMePlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitCup:
      if (Settled(world, Names::SuctionCup)) Enter(world, Phase::Pump);
      return;

    case Phase::Pump: {
      // Pumped until the poison shows on the arm.
      const engine::GameObject* poison = InLevel(std::string(Names::PoisonPrefix) + "0");
      // A poison object that is missing counts as not shown, so pumping goes on.
      const bool pumping = !(poison && poison->activeInHierarchy());
      if (TapWhilePrompted(world, pumping, FreeSpot(world), _options.pumpFrames)) Enter(world, Phase::WaitSalve);
      return;
    }

    case Phase::WaitSalve:
      if (!Settled(world, Names::SalveSpray)) return;
      // The spray works from a finger anywhere on the game: held down below, clear of the panel.
      if (const auto at = FreeSpot(world)) {
        _finger.Press(world, *at);
      } else {
        // The phase stays WaitSalve, so the press is tried again on the next call.
        return;
      }
      // Drops any count left from an earlier play before Spray starts comparing.
      _marked = -1;
      Enter(world, Phase::Spray);
      return;

    case Phase::Spray: {
      const auto nozzle = See(world, Names::SalveNozzle);
      if (!nozzle) return;
      const auto bite = NearestMarkedBite(world, *nozzle);
      // The nozzle was just found in the level, so an empty result here means no marked bite is in
      // view, not that the level is gone.
      if (!bite) {
        _finger.Lift(world);
        Enter(world, Phase::WaitEpipen);
        return;
      }
      // The finger is held away from the nozzle, so the nozzle's own position is what gets steered
      // to the bite.
      _finger.Steer(world, *nozzle, *bite, NozzleSteering);
      return;
    }

    case Phase::WaitEpipen:
      if (Settled(world, Names::Epipen)) Enter(world, Phase::Charge);
      return;

    case Phase::Charge: {
      const bool charging = ShowsLarge(_view.Object(Names::ChargeBar));
      if (TapWhilePrompted(world, charging, FreeSpot(world), _options.chargeFrames)) Enter(world, Phase::WaitInjection);
      return;
    }

    case Phase::WaitInjection:
      if (!ShowsLarge(InLevel(Names::InjectionBar))) return;
      // A finger still down from the charging taps serves as the hold; only a lifted one needs a
      // free spot.
      if (!_finger.Down()) {
        const auto at = FreeSpot(world);
        if (!at) return;
        _finger.Press(world, *at);
      }
      Enter(world, Phase::Inject);
      return;

    case Phase::Inject: {
      // Held until the bar has run out and gone.
      const engine::GameObject* bar = InLevel(Names::InjectionBar);
      // A bar that exists but is still small does not end the hold in the first 0.2 seconds. At
      // scale 0.4 the finger stays down at 0.1 seconds and lifts at 0.25; a missing bar ends it at
      // once.
      if (ShowsLarge(bar) || (bar && PhaseSeconds(world) < 0.2)) return;
      _finger.Lift(world);
      Enter(world, Phase::Done);
      return;
    }

    case Phase::Done:
      return;
  }
}

void WhoBitMePlayer::Restart(engine::World& world) {
  _marked = -1;
  Enter(world, Phase::WaitCup);
}

}  // namespace clinic::autoplay
