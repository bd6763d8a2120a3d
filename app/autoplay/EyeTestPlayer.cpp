/*
 * Plays the eye test as a state machine: Play looks at the current phase, makes that phase's move
 * and returns, so the work spreads over many frames. Taps alternate between Tap and WaitTurn until
 * the left wheel glows green, one held press then carries the hammer, and the lenses go round
 * through WaitFit, HoldLens and DragLens. Objects are looked up inside the level that is switched
 * on, so a like-named object in a hidden level is not taken. NextLens stores its choice in _lens,
 * which the press and the drag read later, so it has to run before them.
 */
#include "app/autoplay/EyeTestPlayer.h"

#include "minigames/eye_test/EyeTestSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/SpriteRenderer.h"

namespace clinic::autoplay {

namespace Names = MiniGames::EyeTest_Minigame::EyeTestNames;

namespace {
// A glow this bright has faded in.
constexpr float GlowShown = 0.9f;
// A turn takes a second; before this long the old glow may still show.
constexpr float TurnLook = 0.2f;
const Steering HammerSteering{0.35f, 20.0f, 6.0f};
const Steering LensSteering{0.35f, 20.0f, 6.0f};

// A lens finds its slot by name alone: the slot object is called the lens name plus the suffix, so
// the two must be renamed together.
std::string Slot(std::string_view lens) { return std::string(lens) + std::string(Names::SlotSuffix); }
}  // namespace

EyeTestPlayer::EyeTestPlayer(Options options)
    : PhasedPlayer("EyeTestPlayer", Names::Root, Names::Camera, Phase::WaitPhoropter, options.phaseTimeout),
      _options(options) {}

// Takes the first child of "Levels" whose own active flag is set. It is looked up afresh on each
// call, so a change of level needs no reset here. The result is null when there is no root, no
// "Levels" object or no active child.
engine::GameObject* EyeTestPlayer::Level() const {
  engine::GameObject* root = _view.Root();
  engine::GameObject* levels = root ? PlayerFinger::FindUnder(*root, "Levels") : nullptr;
  if (!levels) return nullptr;
  engine::Transform& t = levels->transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (t.GetChild(i)->gameObject().activeSelf()) return &t.GetChild(i)->gameObject();
  return nullptr;
}

engine::GameObject* EyeTestPlayer::InLevel(std::string_view name) const {
  engine::GameObject* level = Level();
  return level ? PlayerFinger::FindUnder(*level, name) : nullptr;
}

std::optional<engine::Vector2> EyeTestPlayer::See(engine::World& world, std::string_view name) const {
  return _view.See(world, InLevel(name));
}

bool EyeTestPlayer::Settled(engine::World& world, std::string_view name) {
  return _view.Settled(world, name, InLevel(name));
}

// A glow that is missing, inactive or without a sprite reads as 0, the same as fully faded, so
// callers can compare with GlowShown without a separate check.
float EyeTestPlayer::GlowAlpha(std::string_view glow) const {
  engine::GameObject* object = InLevel(glow);
  const auto* sprite = object && object->activeInHierarchy() ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
  return sprite ? sprite->color.a : 0.0f;
}

// Clearing comes first, so places noted in an earlier run are not kept even when the frame cannot
// be found.
void EyeTestPlayer::NotePieces(engine::World& world) {
  _pieces.Clear();
  if (engine::GameObject* frame = InLevel(Names::BrokenSunglasses))
    _pieces.Note(world, _view, *frame, Names::PiecePrefix);
}

// The tolerance is twice the one used for steering, so a lens let go at the very edge of the
// steering tolerance still passes after a small shift. A lens or slot that cannot be seen counts
// as not in place.
bool EyeTestPlayer::OnItsSlot(engine::World& world, std::string_view lens) const {
  auto at = See(world, lens);
  auto slot = See(world, Slot(lens));
  return at && slot && glm::length(*at - *slot) <= LensSteering.onTarget * 2.0f;
}

// Looks at the left lens first on each call, so a left lens that flew back is taken again before
// the right one. _lens changes only when the result is true.
bool EyeTestPlayer::NextLens(engine::World& world) {
  for (std::string_view lens : {Names::LeftLens, Names::RightLens}) {
    if (OnItsSlot(world, lens)) continue;
    _lens = std::string(lens);
    return true;
  }
  return false;
}

void EyeTestPlayer::Play(engine::World& world) {
  const std::string leftRed = std::string(Names::LeftShaft) + "RedGlow";
  const std::string leftGreen = std::string(Names::LeftShaft) + "GreenGlow";

  switch (_phase) {
    case Phase::WaitPhoropter:
      if (Settled(world, Names::Phoropter) && GlowAlpha(leftRed) >= GlowShown) Enter(world, Phase::Tap);
      return;

    case Phase::Tap:
      // The press comes in frame 1 and the lift in the first frame past tapFrames: with the
      // default of 4, the finger goes up in frame 5.
      if (PhaseFrames() == 1) {
        // Beside the phoropter, on the game's touch area.
        _finger.Press(world, PlayerFinger::ClearSpot(world));
        ++_taps;
      } else if (PhaseFrames() > _options.tapFrames) {
        _finger.Lift(world);
        Enter(world, Phase::WaitTurn);
      }
      return;

    case Phase::WaitTurn:
      if (PhaseSeconds(world) < TurnLook) return;
      // Green ends the tapping and red asks for another tap. While neither is bright enough, the
      // phase stays as it is and looks again in the next call.
      if (GlowAlpha(leftGreen) >= GlowShown)
        Enter(world, Phase::WaitHammer);
      else if (GlowAlpha(leftRed) >= GlowShown)
        Enter(world, Phase::Tap);
      return;

    case Phase::WaitHammer:
      // The hammer has come and the camera has turned to the glasses.
      if (!Settled(world, Names::HammerHead)) return;
      // The places are noted before the hammer is pressed, because a piece counts as knocked out
      // by how far it has moved from the place noted here.
      NotePieces(world);
      // On the hammer: the finger has room wherever the hammer can go.
      _finger.Press(world, *See(world, Names::HammerHead));
      Enter(world, Phase::Hammer);
      return;

    case Phase::Hammer: {
      auto head = See(world, Names::HammerHead);
      if (!head) return;
      // The nearest piece is chosen anew from the head's present position in each call, so the
      // target changes by itself once a piece is out. No piece left means the hammer's work is
      // over.
      const auto piece = _pieces.Nearest(world, _view, *head);
      if (!piece) {
        _finger.Lift(world);
        Enter(world, Phase::WaitLenses);
        return;
      }
      _finger.Steer(world, *head, *piece, HammerSteering);
      return;
    }

    case Phase::WaitLenses:
      if (!Settled(world, Names::LeftLens)) return;
      [[fallthrough]];
    case Phase::WaitFit:
      // The first lens falls through to here from WaitLenses and skips the pause. After a release
      // the pause gives the lens time to settle or fly back before it is judged.
      if (_phase == Phase::WaitFit && PhaseSeconds(world) < _options.fitWait) return;
      // The frame leaves with the last lens in it.
      if (!NextLens(world) || !See(world, Names::BrokenSunglasses)) {
        Enter(world, Phase::Done);
        return;
      }
      if (auto lens = See(world, _lens)) {
        _finger.Press(world, *lens);
        Enter(world, Phase::HoldLens);
      }
      return;

    case Phase::HoldLens:
      // A lens counts as held a moment after the touch.
      if (PhaseFrames() >= _options.holdFrames) Enter(world, Phase::DragLens);
      return;

    case Phase::DragLens: {
      auto lens = See(world, _lens);
      auto slot = See(world, Slot(_lens));
      if (!lens || !slot) return;
      // Letting go on the slot does not settle the matter: WaitFit looks again and picks the same
      // lens up if it is not there.
      if (_finger.Steer(world, *lens, *slot, LensSteering)) {
        _finger.Lift(world);
        Enter(world, Phase::WaitFit);
      }
      return;
    }

    case Phase::Done:
      return;
  }
}

// _lens needs no reset, since NextLens writes it before the lens phases read it.
void EyeTestPlayer::Restart(engine::World& world) {
  _taps = 0;
  _pieces.Clear();
  Enter(world, Phase::WaitPhoropter);
}

}  // namespace clinic::autoplay
