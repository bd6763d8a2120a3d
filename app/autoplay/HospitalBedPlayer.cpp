/*
 * Brings the bed's sections into place one by one through button presses on the remote.
 * NextSection skips what already fits and presses up; Hold watches the board's red and the
 * section's tip to decide when to let go; Pause then either presses down or returns to
 * NextSection. Press and Hold share _up and _lastRed, which Press sets before Hold reads them.
 * FindGame runs ahead of the phases and starts the list over when the scene is new.
 */
#include "app/autoplay/HospitalBedPlayer.h"

#include <string_view>

#include "minigames/hospital_bed/HospitalBedSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace clinic::autoplay {

namespace Names = MiniGames::HospitalBed_Minigame::HospitalBedNames;

namespace {
// A board this much less red than white has begun to turn green.
constexpr float Greening = 1e-4f;
}  // namespace

HospitalBedPlayer::HospitalBedPlayer(Options options) : _options(options), _view(Names::Root, Names::Camera) {}

engine::GameObject* HospitalBedPlayer::Bed() const {
  engine::GameObject* root = _view.Root();
  if (!root) return nullptr;
  engine::Transform& t = root->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& child = t.GetChild(i)->gameObject();
    // The first active child with this prefix is taken, so just one level's bed should be active
    // at a time.
    if (child.activeSelf() && child.name().starts_with("Level_")) return &child;
  }
  return nullptr;
}

engine::GameObject* HospitalBedPlayer::OnBed(std::string_view name) const {
  engine::GameObject* bed = Bed();
  return bed ? PlayerFinger::FindUnder(*bed, name) : nullptr;
}

float HospitalBedPlayer::Red(std::string_view section) const {
  const engine::GameObject* board = OnBed(std::string(section) + std::string(Names::BoardSuffix));
  const auto* renderer = board ? board->GetComponent<engine::Renderer>() : nullptr;
  const auto material = renderer ? renderer->sharedMaterial() : nullptr;
  // A board that cannot be read counts as white, that is, as not fitting, so its section is still
  // tried rather than skipped.
  return material ? material->color().r : 1.0f;
}

void HospitalBedPlayer::Step(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (!FindGame(world)) return;
  if (_finger.GivesUp(world, "HospitalBedPlayer", static_cast<int>(_phase), _phaseStart, _options.phaseTimeout)) {
    // The phase is Done after giving up as well; this flag is what tells it from a finished bed.
    _gaveUp = true;
    _phase = Phase::Done;
    return;
  }
  const std::string remoteButton = std::string(Names::BackRest) + std::string(Names::UpSuffix);

  switch (_phase) {
    case Phase::WaitBed:
      // The bed has slid in when its remote stands still.
      if (_view.Settled(world, remoteButton, OnBed(remoteButton))) Enter(world, Phase::NextSection);
      return;

    case Phase::NextSection: {
      // A section that already shows green fits.
      while (_current < _sections.size() &&
             (_sections[_current].settled || Red(_sections[_current].name) < 1.0f - Greening)) {
        // Several sections can be passed in one step. With the limit at 0.9999, a board with red
        // 0.98 is settled at once, while a white one at 1.0 stops the loop and gets pressed.
        _sections[_current].settled = true;
        ++_current;
      }
      if (_current >= _sections.size()) {
        Enter(world, Phase::WaitLeave);
        return;
      }
      // If the button is not in view, Press changes nothing, and the same section is tried again
      // on the next step until the time limit.
      Press(world, true);
      return;
    }

    case Phase::Hold: {
      const Section& section = _sections[_current];
      const float red = Red(section.name);
      // Red falling from 1.0 to 0.97 between two steps counts as greening. The second test catches
      // a board with no red left, which can fall no further.
      const bool greening = red < _lastRed - Greening || red < Greening;
      _lastRed = red;
      if (greening) {
        _finger.Lift(world);
        _sections[_current].settled = true;
        Enter(world, Phase::Pause);
        return;
      }
      // Stopped: at its end that way, or not moving at all.
      const std::string tip = section.name + std::string(Names::TipSuffix);
      if (!_view.Settled(world, tip, OnBed(tip))) return;
      _finger.Lift(world);
      // Up did not help, so the section stays unsettled and Pause will press down. When down ends
      // the same way, the section is marked settled as it stands, which keeps the player from
      // trying it forever.
      if (_up) {
        _up = false;
        Enter(world, Phase::Pause);
        return;
      }
      _sections[_current].settled = true;
      Enter(world, Phase::Pause);
      return;
    }

    case Phase::Pause:
      // One frame up, so the next touch is a new press.
      if (!_up && !_sections[_current].settled) {
        // Reached only after a failed hold upwards; a section that turned green is already settled
        // and goes on to NextSection.
        Press(world, false);
        return;
      }
      Enter(world, Phase::NextSection);
      return;

    case Phase::WaitLeave:
      // The remote leaves once the bed is done.
      if (!_view.See(world, OnBed(remoteButton))) Enter(world, Phase::Done);
      return;

    case Phase::Done:
      return;
  }
}

void HospitalBedPlayer::Press(engine::World& world, bool up) {
  const std::string name = _sections[_current].name + std::string(up ? Names::UpSuffix : Names::DownSuffix);
  const auto at = _view.See(world, OnBed(name));
  if (!at) return;
  _up = up;
  // Taken before the touch, so the first look in Hold compares with the colour the section had at
  // rest.
  _lastRed = Red(_sections[_current].name);
  _finger.Press(world, *at);
  Enter(world, Phase::Hold);
}

bool HospitalBedPlayer::FindGame(engine::World& world) {
  // A new scene: the level started (again) from the beginning.
  return _view.Follow(world, _finger, [&] {
    // The order here is the order of work. _up and _lastRed need no reset, since a press sets both
    // before they are used.
    _sections = {{std::string(Names::BackRest)}, {std::string(Names::Middle)}, {std::string(Names::LegRest)}};
    _current = 0;
    Enter(world, Phase::WaitBed);
  });
}

void HospitalBedPlayer::Enter(engine::World& world, Phase phase) {
  _phase = phase;
  _phaseStart = world.Time().unscaledTime;
  // Without this, stillness noted in an earlier phase could pass for a section that has stopped.
  _view.ForgetSettling();
}

}  // namespace clinic::autoplay
