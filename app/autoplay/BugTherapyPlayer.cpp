#include "app/autoplay/BugTherapyPlayer.h"

#include <algorithm>
#include <string>

#include "minigames/bug_therapy/BugTherapyTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

namespace Names = MiniGames::BugTherapy_Minigame::BugTherapyNames;

namespace {
// Frames an object must keep still to count as arrived.
constexpr int SettleFrames = 6;
// Closer than this on screen, a tool is on its goal.
constexpr float OnTargetPixels = 12.0f;
// The plaster counts as turned once it has left its peeling spot by this much.
constexpr float TurnedPixels = 20.0f;
}  // namespace

std::string_view BugTherapyPlayer::PhaseName(Phase phase) {
  switch (phase) {
    case Phase::WaitSpray:
      return "WaitSpray";
    case Phase::Spraying:
      return "Spraying";
    case Phase::SprayPaused:
      return "SprayPaused";
    case Phase::WaitTweezers:
      return "WaitTweezers";
    case Phase::Picking:
      return "Picking";
    case Phase::WaitGrab:
      return "WaitGrab";
    case Phase::WaitBugInBowl:
      return "WaitBugInBowl";
    case Phase::WaitPlaster:
      return "WaitPlaster";
    case Phase::PeelLeft:
      return "PeelLeft";
    case Phase::BetweenTapes:
      return "BetweenTapes";
    case Phase::PeelRight:
      return "PeelRight";
    case Phase::WaitPlasterTurned:
      return "WaitPlasterTurned";
    case Phase::Plastering:
      return "Plastering";
    case Phase::Done:
      return "Done";
  }
  return "?";
}

void BugTherapyPlayer::Step(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (!FindGame(world)) return;
  const double now = world.Time().unscaledTime;
  ++_frames;
  if (now - _phaseStart > _options.phaseTimeout) {
    GiveUp(world);
    return;
  }

  switch (_phase) {
    case Phase::WaitSpray:
      if (Settled(world, Names::SprayCan)) {
        Press(world, *OnScreen(world, Names::SprayCan));
        Enter(world, Phase::Spraying);
      }
      return;

    case Phase::Spraying: {
      if (IconPassed(world, 0)) {
        Lift(world);
        Enter(world, Phase::WaitTweezers);
        return;
      }
      if (Steer(world, Names::SprayCan, Names::Bug) && _onTargetSince < 0) _onTargetSince = now;
      if (_options.sprayPauseAfter > 0 && !_pausedOnce && _onTargetSince >= 0 &&
          now - _onTargetSince >= _options.sprayPauseAfter) {
        _pausedOnce = true;
        Lift(world);
        Enter(world, Phase::SprayPaused);
      }
      return;
    }

    case Phase::SprayPaused:
      if (now - _phaseStart >= _options.sprayPauseSeconds) {
        if (auto can = OnScreen(world, Names::SprayCan)) {
          Press(world, *can);
          Enter(world, Phase::Spraying);
          _onTargetSince = now;  // still over the bug: the can stayed where it was
        }
      }
      return;

    case Phase::WaitTweezers:
      if (Settled(world, Names::Tweezers)) {
        Press(world, *OnScreen(world, Names::Tweezers));
        Enter(world, Phase::Picking);
      }
      return;

    case Phase::Picking: {
      // The bowl slides in once the tweezers have the bug: let go over it.
      if (OnScreen(world, Names::Bowl)) {
        Lift(world);
        Enter(world, Phase::WaitBugInBowl);
        return;
      }
      if (Steer(world, Names::PickerTip, Names::Bug) && _onTargetSince < 0) _onTargetSince = now;
      if (_options.liftTweezersAfter > 0 && _onTargetSince >= 0 && now - _onTargetSince >= _options.liftTweezersAfter) {
        Lift(world);
        Enter(world, Phase::WaitGrab);
      }
      return;
    }

    case Phase::WaitGrab:
      // Lifted too early: the tweezers hold on by themselves; a tap drops the bug.
      if (OnScreen(world, Names::Bowl)) {
        if (auto tweezers = OnScreen(world, Names::Tweezers)) {
          Press(world, *tweezers);
          Lift(world);
          Enter(world, Phase::WaitBugInBowl);
        }
      }
      return;

    case Phase::WaitBugInBowl:
      if (IconPassed(world, 1)) Enter(world, Phase::WaitPlaster);
      return;

    case Phase::WaitPlaster:
      if (Settled(world, Names::PlasterBody)) {
        _plasterAtPeel = *OnScreen(world, Names::PlasterBody);
        Press(world, _plasterAtPeel);
        Enter(world, Phase::PeelLeft);
      }
      return;

    case Phase::PeelLeft:
      MoveBy(world, {-_options.peelStep, 0.0f});
      if (_frames >= _options.peelFrames) {
        Lift(world);
        Enter(world, Phase::BetweenTapes);
      }
      return;

    case Phase::BetweenTapes:
      if (now - _phaseStart >= _options.betweenTapesSeconds) {
        Press(world, _plasterAtPeel);
        Enter(world, Phase::PeelRight);
      }
      return;

    case Phase::PeelRight:
      MoveBy(world, {_options.peelStep, 0.0f});
      if (_frames >= _options.peelFrames) {
        Lift(world);
        Enter(world, Phase::WaitPlasterTurned);
      }
      return;

    case Phase::WaitPlasterTurned: {
      auto plaster = OnScreen(world, Names::PlasterBody);
      if (!plaster) return;
      const bool moved = glm::length(*plaster - _plasterAtPeel) > TurnedPixels;
      if (moved && Settled(world, Names::PlasterBody)) {
        Press(world, *plaster);
        Enter(world, Phase::Plastering);
      }
      return;
    }

    case Phase::Plastering:
      if (IconPassed(world, 2)) {
        Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      Steer(world, Names::PlasterBody, Names::Wound);
      return;

    case Phase::Done:
      return;
  }
}

bool BugTherapyPlayer::FindGame(engine::World& world) {
  engine::GameObject* root = world.Find(Names::Root);
  if (!root) {
    if (_game && _hand.Down()) Lift(world);
    return false;
  }
  if (_game.Get() == root) return static_cast<bool>(_camera);
  // A new scene: the level started (again) from the spray.
  if (_hand.Down()) Lift(world);
  _game = root;
  engine::Transform* cameraTransform = root->transform().Find(Names::Camera);
  _camera = cameraTransform ? cameraTransform->gameObject().GetComponent<engine::Camera>() : nullptr;
  ++_starts;
  _pausedOnce = false;
  Enter(world, Phase::WaitSpray);
  return static_cast<bool>(_camera);
}

std::optional<engine::Vector2> BugTherapyPlayer::OnScreen(engine::World& world, std::string_view name) const {
  engine::GameObject* object = world.Find(name);
  engine::Camera* camera = _camera.Get();
  if (!object || !camera) return std::nullopt;
  const engine::Vector3 p = camera->WorldToScreenPoint(object->transform().position());
  const auto& screen = world.Get<engine::ScreenState>();
  if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(screen.width()) ||
      p.y > static_cast<float>(screen.height()))
    return std::nullopt;
  return engine::Vector2{p.x, p.y};
}

bool BugTherapyPlayer::Settled(engine::World& world, std::string_view name) {
  auto at = OnScreen(world, name);
  if (!at) {
    _watched = {};
    return false;
  }
  if (_watched != name || glm::length(*at - _watchedAt) > 0.5f) {
    _watched = name;
    _watchedAt = *at;
    _stillFrames = 0;
    return false;
  }
  return ++_stillFrames >= SettleFrames;
}

// A passed icon plays its animation: its animator runs.
bool BugTherapyPlayer::IconPassed(engine::World& world, int index) const {
  engine::GameObject* icon = world.Find(std::string(Names::StageIconPrefix) + std::to_string(index));
  if (!icon) return false;
  const engine::Animator* animator = icon->GetComponent<engine::Animator>();
  return animator && animator->enabled();
}

void BugTherapyPlayer::Enter(engine::World& world, Phase phase) {
  _phase = phase;
  _phaseStart = world.Time().unscaledTime;
  _onTargetSince = -1;
  _frames = 0;
  _watched = {};
}

void BugTherapyPlayer::Press(engine::World& world, engine::Vector2 at) { _hand.Press(world, at); }

void BugTherapyPlayer::MoveBy(engine::World& world, engine::Vector2 delta) { _hand.MoveBy(world, delta); }

void BugTherapyPlayer::Lift(engine::World& world) { _hand.Lift(world); }

bool BugTherapyPlayer::Steer(engine::World& world, std::string_view tool, std::string_view goal) {
  auto from = OnScreen(world, tool);
  auto to = OnScreen(world, goal);
  if (!from || !to) return false;
  return _hand.Steer(world, *from, *to, {_options.steerGain, _options.maxFingerStep, OnTargetPixels});
}

void BugTherapyPlayer::GiveUp(engine::World& world) {
  engine::Debug::LogWarningFormat("BugTherapyPlayer: no progress in phase {} for {} s, giving up", PhaseName(_phase),
                                  _options.phaseTimeout);
  Lift(world);
  _gaveUp = true;
  _phase = Phase::Done;
}

}  // namespace clinic::autoplay
