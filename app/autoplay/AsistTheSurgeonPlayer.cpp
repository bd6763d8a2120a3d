/*
 * Drives one finger through a loop of phases: Watching chooses an instrument and presses on it,
 * Dragging moves the finger in equal steps, Holding delays a chosen drop, and Waiting gives the
 * scene time to react before Watching looks again. The choice made in Watching travels in _drag,
 * which the later phases read. A wrong drop sets _clearing, so the next Watching pass carries that
 * same instrument back over the tray before anything else is picked. The countdown bar frames the
 * run: once it has been seen and then goes away, the player is done.
 */
#include "app/autoplay/AsistTheSurgeonPlayer.h"

#include <algorithm>

#include "minigames/asist_the_surgeon/AsistTheSurgeonTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace clinic::autoplay {

namespace Scene = MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts::AsistTheSurgeonScene;

namespace {
// Instruments are let go this far above what they should fall into.
const engine::Vector3 AboveTarget{0.0f, 1.5f, 0.0f};
// A request icon counts as seen once the bubble has opened this far.
constexpr float OpenBubbleScale = 0.5f;
// After putting a wrong instrument back, a short look before the next try.
constexpr float AfterClearingSeconds = 0.4f;
// An instrument that did not come up under the finger is tried again after this.
constexpr float AfterMissSeconds = 0.25f;
// A picked-up instrument rises at least this much.
constexpr float LiftSeen = 0.005f;
}  // namespace

AsistTheSurgeonPlayer::AsistTheSurgeonPlayer(Options options)
    : PhasedPlayer("AsistTheSurgeonPlayer", Scene::Root, Scene::Camera, Phase::Watching, options.phaseTimeout),
      _options(options) {
  // Play divides by dragFrames to get the share of the path covered, so it has to be at least 1.
  _options.dragFrames = std::max(1, _options.dragFrames);
}

// The drop counters are left alone and keep adding up over restarted levels.
void AsistTheSurgeonPlayer::Restart(engine::World& world) {
  _sawCountdown = false;
  _drag = Drag{};
  _request.clear();
  _requestsSeen = 0;
  _wrongTried = 0;
  _clearing = false;
  Enter(world, Phase::Watching);
}

void AsistTheSurgeonPlayer::Play(engine::World& world) {
  // The countdown disappears when the level closes, won or lost.
  if (!SeeCountdown() && _sawCountdown) {
    Enter(world, Phase::Done);
    return;
  }
  const double now = world.Time().time;
  switch (_phase) {
    case Phase::Watching: {
      if (_clearing) {
        // Cleared before the checks, so that an instrument or tray that is gone leaves the player
        // free to serve the request as usual.
        _clearing = false;
        if (engine::GameObject* wrong = _drag.instrument.Get(); wrong && wrong->activeInHierarchy()) {
          if (engine::GameObject* tray = _view.Shown(Scene::Tray)) {
            StartDrag(world, *wrong, tray->transform().position() + AboveTarget, false);
            // Release reads this flag to tell the clearing drop from a wrong pick. If StartDrag
            // could not begin, the phase is still Watching and the flag makes the next frame try
            // the clearing again.
            _clearing = true;  // still on it until the release
            return;
          }
        }
      }
      engine::GameObject* icon = VisibleRequest(world);
      if (!icon) return;
      const std::string look = icon->GetComponent<engine::SpriteRenderer>()->sprite;
      // Requests are told apart by their sprite alone: the same icon still showing after a drop
      // means another try, not a new request. Restart empties _request, so the first icon counts
      // as request 1.
      if (look != _request) {
        _request = look;
        ++_requestsSeen;
        _wrongTried = 0;
      }
      // With wrongPicksPerRequest at 2, the picks made at _wrongTried 0 and 1 are wrong ones and
      // the third is right.
      const bool tryWrong = _wrongTried < _options.wrongPicksPerRequest;
      engine::GameObject* instrument = FindInstrument(world, look, !tryWrong);
      bool right = !tryWrong;
      // With no wrong instrument in view, the right one is taken at once rather than waiting.
      if (!instrument && tryWrong) {
        instrument = FindInstrument(world, look, true);
        right = true;
      }
      if (!instrument) return;
      engine::GameObject* zone = _view.Shown(Scene::DropZone);
      if (!zone) return;
      StartDrag(world, *instrument, zone->transform().position() + AboveTarget, right);
      // Must follow StartDrag, which replaces the whole of _drag and sets late to false. A
      // lateDropRequest of 0 matches no request, since counting starts at 1.
      _drag.late = right && _requestsSeen == _options.lateDropRequest;
      return;
    }
    case Phase::Dragging: {
      // The instrument comes up under the finger once it is picked; a locked one does not.
      if (_drag.frame == 0) {
        engine::GameObject* instrument = _drag.instrument.Get();
        if (!instrument || instrument->transform().position().y < _drag.startPosition.y + LiftSeen) {
          LetGoUnpicked(world);
          return;
        }
      }
      ++_drag.frame;
      // With 6 drag frames t runs 1/6, 2/6 and so on to exactly 1, so the last step ends on the
      // drop point. The move is taken from where the finger is now, which keeps rounding from
      // adding up.
      const float t = static_cast<float>(_drag.frame) / static_cast<float>(_options.dragFrames);
      _finger.MoveBy(world, glm::mix(_drag.from, _drag.to, t) - _finger.At());
      if (_drag.frame >= _options.dragFrames) {
        if (_drag.late)
          Enter(world, Phase::Holding);
        else
          Release(world);
      }
      return;
    }
    case Phase::Holding:
      if (CountdownFill() <= _options.lateDropFill) Release(world);
      return;
    case Phase::Waiting:
      if (now >= _waitUntil) Enter(world, Phase::Watching);
      return;
    case Phase::Done:
      return;
  }
}

bool AsistTheSurgeonPlayer::SeeCountdown() {
  const bool visible = _view.Shown(Scene::CountdownBar) != nullptr;
  _sawCountdown = _sawCountdown || visible;
  return visible;
}

// The object returned is known to carry a SpriteRenderer, which is why Play reads its sprite
// without a check. Icons still growing with their bubble are passed over until a later frame.
engine::GameObject* AsistTheSurgeonPlayer::VisibleRequest(engine::World& world) const {
  for (engine::SpriteRenderer* sprite : world.FindObjectsOfType<engine::SpriteRenderer>()) {
    engine::GameObject& object = sprite->gameObject();
    if (!object.CompareTag(Scene::RequestIconTag) || !sprite->enabled()) continue;
    if (object.transform().lossyScale().x < OpenBubbleScale) continue;
    return &object;
  }
  return nullptr;
}

// An instrument matches when its mesh name equals the icon's sprite name. With matching false the
// test is turned round and the first visible instrument of another look is returned.
engine::GameObject* AsistTheSurgeonPlayer::FindInstrument(engine::World& world, const std::string& look,
                                                          bool matching) const {
  for (engine::MeshRenderer* mesh : world.FindObjectsOfType<engine::MeshRenderer>()) {
    engine::GameObject& object = mesh->gameObject();
    if (!object.CompareTag(Scene::InstrumentTag)) continue;
    if ((mesh->mesh == look) != matching) continue;
    if (!_view.See(world, &object)) continue;
    return &object;
  }
  return nullptr;
}

float AsistTheSurgeonPlayer::CountdownFill() const {
  engine::GameObject* bar = _view.Shown(Scene::CountdownBar);
  engine::Image* image = bar ? bar->GetComponent<engine::Image>() : nullptr;
  // A missing bar or image reads as run out, so Holding lets go instead of waiting on a bar that
  // is not there.
  return image ? image->fillAmount() : 0.0f;
}

void AsistTheSurgeonPlayer::StartDrag(engine::World& world, engine::GameObject& instrument, engine::Vector3 dropAt,
                                      bool right) {
  const auto from = _view.See(world, &instrument);
  const auto to = _view.See(world, dropAt);
  // Both ends must be on screen. Otherwise nothing is pressed and the phase stays Watching, so the
  // next frame tries again.
  if (!from || !to) return;
  _drag = Drag{&instrument, instrument.transform().position(), *from, *to, 0, right, false};
  _finger.Press(world, *from);
  Enter(world, Phase::Dragging);
}

// Counts as no drop and leaves _clearing as it was: a clearing drag that missed is tried again
// with the same instrument.
void AsistTheSurgeonPlayer::LetGoUnpicked(engine::World& world) {
  _finger.Lift(world);
  _waitUntil = world.Time().time + AfterMissSeconds;
  Enter(world, Phase::Waiting);
}

// One wrong pick adds two drops: the wrong drop raises _wrongTried and sets _clearing, then the
// drop over the tray clears the flag and raises neither _wrongTried nor _rightDrops.
void AsistTheSurgeonPlayer::Release(engine::World& world) {
  _finger.Lift(world);
  ++_drops;
  if (_drag.right) ++_rightDrops;
  if (!_drag.right && !_clearing) ++_wrongTried;
  // A wrong instrument lies in the drop zone now and keeps it busy: take it out next.
  const bool wrongInZone = !_drag.right && !_clearing;
  // Read before _clearing is overwritten, because the length of the wait depends on what this drop
  // was.
  const bool wasClearing = _clearing;
  _clearing = wrongInZone;
  _waitUntil = world.Time().time + (wasClearing ? AfterClearingSeconds : _options.retrySeconds);
  Enter(world, Phase::Waiting);
}

}  // namespace clinic::autoplay
