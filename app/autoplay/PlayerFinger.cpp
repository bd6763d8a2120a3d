/*
 * Gives the scripted players a finger and a pair of eyes. PlayerFinger turns presses, moves and
 * lifts into touches for the input system and remembers where its one touch is; GameView finds a
 * game's root and camera by name and answers what is shown and where on screen it lies. GameView's
 * Find or Follow has to run first, since the other looks read the root and camera it stores.
 * Places that cannot be seen come back as nullopt, which callers take as a reason to wait or
 * change phase. PiecesInPlace builds on GameView to tell which pieces have not moved since they
 * were noted.
 */
#include "app/autoplay/PlayerFinger.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerEventData.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

// Searches depth first and returns the first match, inactive objects included; the root itself is
// not compared. Where two objects share a name, the one reached first wins even if it is hidden.
engine::GameObject* PlayerFinger::FindUnder(engine::GameObject& root, std::string_view name) {
  engine::Transform& t = root.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& child = t.GetChild(i)->gameObject();
    if (child.name() == name) return &child;
    if (engine::GameObject* found = FindUnder(child, name)) return found;
  }
  return nullptr;
}

std::optional<engine::Vector2> PlayerFinger::OnScreen(engine::World& world, const engine::Camera* camera,
                                                      const engine::GameObject* object) {
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  return OnScreen(world, camera, object->transform().position());
}

std::optional<engine::Vector2> PlayerFinger::OnScreen(engine::World& world, const engine::Camera* camera,
                                                      engine::Vector3 point) {
  if (!camera) return std::nullopt;
  const engine::Vector3 p = camera->WorldToScreenPoint(point);
  const auto& screen = world.Get<engine::ScreenState>();
  // A point behind the camera can still project to x and y within the screen, so depth is tested
  // too.
  if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(screen.width()) ||
      p.y > static_cast<float>(screen.height()))
    return std::nullopt;
  return engine::Vector2{p.x, p.y};
}

engine::Vector2 PlayerFinger::ClearSpot(engine::World& world) {
  const auto& screen = world.Get<engine::ScreenState>();
  // On a screen of 1080 by 1920 this is (540, 480).
  return {static_cast<float>(screen.width()) / 2.0f, static_cast<float>(screen.height()) / 4.0f};
}

void PlayerFinger::Press(engine::World& world, engine::Vector2 at) {
  // The finger has a single touch id, so a touch still down is ended before a new one begins.
  if (_down) Lift(world);
  _at = at;
  _down = true;
  world.Get<engine::InputSystem>().TouchDown(_id, _at);
}

void PlayerFinger::MoveBy(engine::World& world, engine::Vector2 delta) {
  // Does nothing while the finger is up, and drops moves under half a pixel.
  if (!_down || glm::length(delta) < 0.5f) return;
  const auto& screen = world.Get<engine::ScreenState>();
  const engine::Vector2 next{std::clamp(_at.x + delta.x, 0.0f, static_cast<float>(screen.width())),
                             std::clamp(_at.y + delta.y, 0.0f, static_cast<float>(screen.height()))};
  // At the screen's edge the clamp can leave the finger where it was; then no move is sent. A
  // player that needs more travel has to lift and press elsewhere.
  if (next == _at) return;
  _at = next;
  world.Get<engine::InputSystem>().TouchMove(_id, _at);
}

bool PlayerFinger::GivesUp(engine::World& world, std::string_view player, std::string_view phase, double phaseStart,
                           float timeout) {
  // Unscaled time keeps the limit in real seconds even when the game slows or stops its clock.
  // Exactly at the limit the player still goes on; past it the finger is lifted, so that no touch
  // stays down.
  if (world.Time().unscaledTime - phaseStart <= timeout) return false;
  engine::Debug::LogWarningFormat("{}: no progress in phase {} for {} s, giving up", player, phase, timeout);
  Lift(world);
  return true;
}

bool PlayerFinger::GivesUp(engine::World& world, std::string_view player, int phase, double phaseStart, float timeout) {
  return GivesUp(world, player, std::to_string(phase), phaseStart, timeout);
}

void PlayerFinger::Lift(engine::World& world) {
  // May be called at any time: with the finger already up nothing is sent. The touch ends where it
  // last was.
  if (!_down) return;
  _down = false;
  world.Get<engine::InputSystem>().TouchUp(_id, _at);
}

// Moves the finger by a share of the tool's distance from the goal, so the tool may hang well away
// from the finger. With gain 0.5 and maxStep 40, a tool 200 pixels off asks for 100 and gets 40,
// while one 30 off gets 15. It has to be called again with the tool's new place until it returns
// true, and the finger must be down for it to move anything.
bool PlayerFinger::Steer(engine::World& world, engine::Vector2 tool, engine::Vector2 goal, const Steering& steering) {
  const engine::Vector2 error = goal - tool;
  const float distance = glm::length(error);
  if (distance <= steering.onTarget) return true;
  engine::Vector2 step = error * steering.gain;
  if (glm::length(step) > steering.maxStep) step = glm::normalize(error) * steering.maxStep;
  MoveBy(world, step);
  return false;
}

namespace {
constexpr int SettleLooks = 6;
}

// Compares the object found with the stored one, not just the name, so a level built anew under
// the same name counts as New and has its camera looked up again.
GameView::Look GameView::Find(engine::World& world) {
  engine::GameObject* root = world.Find(_rootName);
  if (!root) return Look::Gone;
  if (_root.Get() == root) return Look::Same;
  _root = root;
  engine::GameObject* camera = nullptr;
  // A name with a slash is a path from the root; a plain name is searched for at any depth.
  if (_cameraName.find('/') != std::string::npos) {
    if (engine::Transform* path = root->transform().Find(_cameraName)) camera = &path->gameObject();
  } else {
    camera = PlayerFinger::FindUnder(*root, _cameraName);
  }
  _camera = camera ? camera->GetComponent<engine::Camera>() : nullptr;
  // A place watched in the former level must not count towards settling in this one.
  _watched.clear();
  return Look::New;
}

// The finger is lifted before `started` runs, so a new level begins without a touch from the last
// one. False means there is nothing to play on yet: no root, or no camera under it.
bool GameView::Follow(engine::World& world, PlayerFinger& finger, const std::function<void()>& started) {
  const Look look = Find(world);
  if (look != Look::Same) finger.Lift(world);
  if (look == Look::Gone) return false;
  if (look == Look::New) started();
  return HasCamera();
}

// Finds hidden objects as well; use Shown where visibility matters.
engine::GameObject* GameView::Object(std::string_view name) const {
  engine::GameObject* root = _root.Get();
  return root ? PlayerFinger::FindUnder(*root, name) : nullptr;
}

namespace {
engine::GameObject* FindShownUnder(engine::GameObject& root, std::string_view name) {
  engine::Transform& t = root.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& child = t.GetChild(i)->gameObject();
    // Skips the whole branch of an inactive object, so a shown object can be found behind a hidden
    // one of the same name, where FindUnder would stop at the hidden one.
    if (!child.activeInHierarchy()) continue;
    if (child.name() == name) return &child;
    if (engine::GameObject* found = FindShownUnder(child, name)) return found;
  }
  return nullptr;
}
}  // namespace

namespace {
void CollectShown(engine::GameObject& parent, std::string_view prefix, std::vector<engine::GameObject*>& found) {
  engine::Transform& t = parent.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& child = t.GetChild(i)->gameObject();
    if (!child.activeInHierarchy()) continue;
    if (child.name().rfind(prefix, 0) == 0) found.push_back(&child);
    // Goes on below a match too, so nested matches are all listed, parents before their children.
    CollectShown(child, prefix, found);
  }
}
}  // namespace

std::vector<engine::GameObject*> GameView::ShownStartingWith(std::string_view prefix) const {
  std::vector<engine::GameObject*> found;
  engine::GameObject* root = _root.Get();
  if (root && root->activeInHierarchy()) CollectShown(*root, prefix, found);
  return found;
}

engine::GameObject* GameView::Shown(std::string_view name) const {
  engine::GameObject* root = _root.Get();
  return root && root->activeInHierarchy() ? FindShownUnder(*root, name) : nullptr;
}

// Looks at direct children and their own active flag, so a child is returned even while something
// above it is hidden.
engine::GameObject* GameView::ShownChild(std::string_view parent) const {
  engine::GameObject* object = Object(parent);
  if (!object) return nullptr;
  engine::Transform& t = object->transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (t.GetChild(i)->gameObject().activeSelf()) return &t.GetChild(i)->gameObject();
  return nullptr;
}

std::optional<engine::Vector2> GameView::See(engine::World& world, std::string_view name) const {
  return See(world, Shown(name));
}

std::optional<engine::Vector2> GameView::See(engine::World& world, const engine::GameObject* object) const {
  return PlayerFinger::OnScreen(world, _camera.Get(), object);
}

std::optional<engine::Vector2> GameView::See(engine::World& world, engine::Vector3 point) const {
  return PlayerFinger::OnScreen(world, _camera.Get(), point);
}

std::optional<engine::Vector2> GameView::SurfacePoint(engine::World& world, std::string_view surface,
                                                      engine::Vector2 share) const {
  const engine::GameObject* object = Shown(surface);
  const auto* painted = object ? object->GetComponent<engine::paint::PaintSurface>() : nullptr;
  if (!painted) return std::nullopt;
  // The share is measured from the surface's own origin in units of its size: with a width of 4, a
  // share of 0.25 lies 1 unit along local x. The transform then carries it into the world.
  return See(world, object->transform().TransformPoint({share.x * painted->size.x, share.y * painted->size.y, 0}));
}

bool GameView::ShowsState(std::string_view name, std::string_view state) const {
  const engine::GameObject* object = Shown(name);
  const auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

std::optional<float> GameView::Fill(std::string_view name) const { return Fill(Shown(name)); }

// No value means there is no shown object, renderer or material, which callers must keep apart
// from a fill of 0.
std::optional<float> GameView::Fill(const engine::GameObject* object) {
  const auto* renderer = object && object->activeInHierarchy() ? object->GetComponent<engine::Renderer>() : nullptr;
  const auto material = renderer ? renderer->sharedMaterial() : nullptr;
  if (!material) return std::nullopt;
  return material->GetFloat(MiniGames::Common::FillProperty);
}

std::optional<float> GameView::BarFill(std::string_view bar) const {
  engine::GameObject* object = Shown(bar);
  // The search may return a hidden "Fill", but Fill then gives no value for it.
  return Fill(object ? PlayerFinger::FindUnder(*object, "Fill") : nullptr);
}

// Asks the event system what a touch here would meet and takes the front hit. Without an event
// system or a hit the result holds no object, so Reaches is false for it.
FirstTouch FirstTouchAt(engine::Vector2 at) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return {};
  engine::PointerEventData data;
  data.position = at;
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(data, hits);
  if (hits.empty()) return {};
  return {hits.front().gameObject.Get(), hits.front().fromInterface};
}

bool FirstTouch::Reaches(const engine::GameObject& target) const {
  // An object anywhere below the target counts as the target, since the hit is often on a child.
  return object && (object == &target || object->transform().IsChildOf(target.transform()));
}

bool GameView::Reaches(engine::Vector2 at) const {
  const engine::GameObject* root = _root.Get();
  return root && FirstTouchAt(at).Reaches(*root);
}

// Judges by the middle of the screen alone: true when the first thing there is interface from
// outside the game's root. With no root or no hit it is false.
bool GameView::Covered() const {
  const engine::GameObject* root = _root.Get();
  if (!root) return false;
  const FirstTouch first = FirstTouchAt(
      {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f});
  return first.object && first.fromInterface && !first.Reaches(*root);
}

// Tries the wanted spot, then up to 24 others, 120, 240 and 360 pixels out along each axis. From
// (540, 480) the first tried is (420, 360). The first spot that reaches the game is taken, which
// need not be the nearest of its ring. If none does, the wanted spot comes back unchanged, so the
// result may still be covered.
engine::Vector2 GameView::ReachableNear(engine::World& world, engine::Vector2 from) const {
  if (Reaches(from)) return from;
  const auto& screen = world.Get<engine::ScreenState>();
  const engine::Vector2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
  // Rings of eight spots, each ring a step further out.
  constexpr float Step = 120.0f;
  constexpr int Rings = 3;
  for (int ring = 1; ring <= Rings; ++ring)
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        const engine::Vector2 at = from + engine::Vector2{dx, dy} * (Step * static_cast<float>(ring));
        if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) continue;
        if (Reaches(at)) return at;
      }
  return from;
}

bool GameView::Settled(engine::World& world, std::string_view name) { return Settled(world, name, Shown(name)); }

// Counts looks, not time, so it is meant to be asked once a frame. The first look stores the place
// and the next six must find it there, so the seventh is the earliest that can return true. There
// is one watched name: asking about two in turn starts the count over each time.
bool GameView::Settled(engine::World& world, std::string_view name, const engine::GameObject* object) {
  auto at = See(world, object);
  if (!at) {
    _watched.clear();
    return false;
  }
  // The distance is from the stored place, not from the last look, so a slow drift also restarts
  // the count once it adds up to over half a pixel.
  if (_watched != name || glm::length(*at - _watchedAt) > 0.5f) {
    _watched = std::string(name);
    _watchedAt = *at;
    _stillLooks = 0;
    return false;
  }
  return ++_stillLooks >= SettleLooks;
}

engine::Vector2 ThumbSpot(engine::World& world) { return PlayerFinger::ClearSpot(world); }

// Searches the whole world by name, so unlike the GameView method it needs no root found
// beforehand.
bool ShowsState(engine::World& world, std::string_view object, std::string_view state) {
  const engine::GameObject* o = world.Find(object);
  const auto* animator = o ? o->GetComponent<engine::Animator>() : nullptr;
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Goes through every texel, so the cost grows with the surface: 256 by 256 means 65,536 calls of
// `wanted`. The colour is tested first, which spares the projection for texels not wanted.
// Nearness is measured in screen pixels, and texels off screen are passed over.
std::optional<engine::Vector2> GameView::NearestTexel(engine::World& world, const engine::GameObject* object,
                                                      engine::Vector2 from,
                                                      const std::function<bool(const engine::Color&)>& wanted) const {
  const auto* surface = object ? object->GetComponent<engine::paint::PaintSurface>() : nullptr;
  if (!surface) return std::nullopt;
  std::optional<engine::Vector2> nearest;
  float best = std::numeric_limits<float>::max();
  for (int y = 0; y < surface->height; ++y) {
    for (int x = 0; x < surface->width; ++x) {
      if (!wanted(surface->Texel(x, y))) continue;
      const engine::Vector2 centre = surface->TexelCentre(x, y);
      const auto spot = See(world, object->transform().TransformPoint({centre.x, centre.y, 0.0f}));
      if (!spot) continue;
      const float d = glm::length(*spot - from);
      if (d < best) {
        best = d;
        nearest = spot;
      }
    }
  }
  return nearest;
}

void PiecesInPlace::Note(engine::World& world, const GameView& view, engine::GameObject& parent,
                         std::string_view prefix) {
  _pieces.clear();
  for (int i = 0;; ++i) {
    engine::GameObject* piece = PlayerFinger::FindUnder(parent, std::string(prefix) + std::to_string(i));
    // Numbering starts at 0 and must have no gaps: with pieces 0, 1 and 3 the search ends at 2. A
    // hidden piece does not end it, but is not noted, as it has no place on screen.
    if (!piece) break;
    if (auto at = view.See(world, piece)) _pieces.push_back({piece, *at});
  }
}

// Needs Note to have run while the pieces were in place. A piece counts as gone when it is out of
// sight or further than _movedPixels from its noted place. These are screen places, so a camera
// move after Note would shift them all. No value means that none is left.
std::optional<engine::Vector2> PiecesInPlace::Nearest(engine::World& world, const GameView& view,
                                                      engine::Vector2 from) const {
  std::optional<engine::Vector2> nearest;
  float best = std::numeric_limits<float>::max();
  for (const Piece& piece : _pieces) {
    auto at = view.See(world, piece.object.Get());
    if (!at || glm::length(*at - piece.seenAt) > _movedPixels) continue;
    const float d = glm::length(*at - from);
    if (d < best) {
      best = d;
      nearest = at;
    }
  }
  return nearest;
}

}  // namespace clinic::autoplay
