#include "app/autoplay/AsistTheSurgeonPlayer.h"

#include <algorithm>

#include "minigames/asist_the_surgeon/AsistTheSurgeonTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace clinic::autoplay {

namespace Scene = MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts::AsistTheSurgeonScene;

namespace {
constexpr int Finger = 0;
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

engine::InputSystem& Touches(engine::World& world) { return world.Get<engine::InputSystem>(); }
}  // namespace

AsistTheSurgeonPlayer::AsistTheSurgeonPlayer(Options options) : _options(options) {
  _options.dragFrames = std::max(1, _options.dragFrames);
}

void AsistTheSurgeonPlayer::Step(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (!_camera) {
    engine::GameObject* cameraObject = world.Find(Scene::Camera);
    _camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (!_camera) return;
  }
  // The countdown disappears when the level closes, won or lost.
  if (!SeeCountdown(world) && _sawCountdown) {
    if (_phase == Phase::Dragging || _phase == Phase::Holding) Touches(world).TouchUp(Finger, _drag.to);
    _phase = Phase::Done;
    return;
  }
  const double now = world.Time().time;
  switch (_phase) {
    case Phase::Watching: {
      if (_clearing) {
        _clearing = false;
        if (engine::GameObject* wrong = _drag.instrument.Get(); wrong && wrong->activeInHierarchy()) {
          if (engine::GameObject* tray = world.Find(Scene::Tray)) {
            StartDrag(world, *wrong, tray->transform().position() + AboveTarget, false);
            _clearing = true;  // still on it until the release
            return;
          }
        }
      }
      engine::GameObject* icon = VisibleRequest(world);
      if (!icon) return;
      const std::string look = icon->GetComponent<engine::SpriteRenderer>()->sprite;
      if (look != _request) {
        _request = look;
        ++_requestsSeen;
        _wrongTried = 0;
      }
      const bool tryWrong = _wrongTried < _options.wrongPicksPerRequest;
      engine::GameObject* instrument = FindInstrument(world, look, !tryWrong);
      bool right = !tryWrong;
      if (!instrument && tryWrong) {
        instrument = FindInstrument(world, look, true);
        right = true;
      }
      if (!instrument) return;
      engine::GameObject* zone = world.Find(Scene::DropZone);
      if (!zone) return;
      StartDrag(world, *instrument, zone->transform().position() + AboveTarget, right);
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
      const float t = static_cast<float>(_drag.frame) / static_cast<float>(_options.dragFrames);
      Touches(world).TouchMove(Finger, glm::mix(_drag.from, _drag.to, t));
      if (_drag.frame >= _options.dragFrames) {
        if (_drag.late)
          _phase = Phase::Holding;
        else
          Release(world);
      }
      return;
    }
    case Phase::Holding:
      if (CountdownFill(world) <= _options.lateDropFill) Release(world);
      return;
    case Phase::Waiting:
      if (now >= _waitUntil) _phase = Phase::Watching;
      return;
    case Phase::Done:
      return;
  }
}

bool AsistTheSurgeonPlayer::SeeCountdown(engine::World& world) {
  const bool visible = world.Find(Scene::CountdownBar) != nullptr;
  _sawCountdown = _sawCountdown || visible;
  return visible;
}

engine::GameObject* AsistTheSurgeonPlayer::VisibleRequest(engine::World& world) const {
  for (engine::SpriteRenderer* sprite : world.FindObjectsOfType<engine::SpriteRenderer>()) {
    engine::GameObject& object = sprite->gameObject();
    if (!object.CompareTag(Scene::RequestIconTag) || !sprite->enabled()) continue;
    if (object.transform().lossyScale().x < OpenBubbleScale) continue;
    return &object;
  }
  return nullptr;
}

engine::GameObject* AsistTheSurgeonPlayer::FindInstrument(engine::World& world, const std::string& look,
                                                          bool matching) const {
  for (engine::MeshRenderer* mesh : world.FindObjectsOfType<engine::MeshRenderer>()) {
    engine::GameObject& object = mesh->gameObject();
    if (!object.CompareTag(Scene::InstrumentTag)) continue;
    if ((mesh->mesh == look) != matching) continue;
    if (!OnScreen(object)) continue;
    return &object;
  }
  return nullptr;
}

float AsistTheSurgeonPlayer::CountdownFill(engine::World& world) const {
  engine::GameObject* bar = world.Find(Scene::CountdownBar);
  engine::Image* image = bar ? bar->GetComponent<engine::Image>() : nullptr;
  return image ? image->fillAmount() : 0.0f;
}

std::optional<engine::Vector2> AsistTheSurgeonPlayer::OnScreen(const engine::GameObject& object,
                                                               engine::Vector3 offset) const {
  engine::Camera* camera = _camera.Get();
  if (!camera) return std::nullopt;
  const engine::Vector3 screen = camera->WorldToScreenPoint(object.transform().position() + offset);
  if (screen.z <= 0) return std::nullopt;
  return engine::Vector2(screen.x, screen.y);
}

void AsistTheSurgeonPlayer::StartDrag(engine::World& world, engine::GameObject& instrument, engine::Vector3 dropAt,
                                      bool right) {
  engine::Camera* camera = _camera.Get();
  const auto from = OnScreen(instrument);
  if (!camera || !from) return;
  const engine::Vector3 to = camera->WorldToScreenPoint(dropAt);
  _drag = Drag{&instrument, instrument.transform().position(), *from, engine::Vector2(to.x, to.y), 0, right, false};
  Touches(world).TouchDown(Finger, *from);
  _phase = Phase::Dragging;
}

void AsistTheSurgeonPlayer::LetGoUnpicked(engine::World& world) {
  Touches(world).TouchUp(Finger, _drag.from);
  _waitUntil = world.Time().time + AfterMissSeconds;
  _phase = Phase::Waiting;
}

void AsistTheSurgeonPlayer::Release(engine::World& world) {
  Touches(world).TouchUp(Finger, _drag.to);
  ++_drops;
  if (_drag.right) ++_rightDrops;
  if (!_drag.right && !_clearing) ++_wrongTried;
  // A wrong instrument lies in the drop zone now and keeps it busy: take it out next.
  const bool wrongInZone = !_drag.right && !_clearing;
  const bool wasClearing = _clearing;
  _clearing = wrongInZone;
  _waitUntil = world.Time().time + (wasClearing ? AfterClearingSeconds : _options.retrySeconds);
  _phase = Phase::Waiting;
}

}  // namespace clinic::autoplay
