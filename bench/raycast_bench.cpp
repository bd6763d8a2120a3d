// The pointer's hit test over an interface tree of a real screen's depth: an
// overlay canvas with nested panels and canvas groups, 512 images of which most
// sit on inactive pages, a camera canvas, and a scene of colliders seen by two
// cameras. Cast as a held finger sees it: a full cast, and a frame stepped with
// one finger held still.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace engine;

constexpr int kPages = 8;               // one page shown, the others inactive
constexpr int kRowsPerPage = 8;         // each row a panel with its own canvas group
constexpr int kCellsPerRow = 4;         // each cell a frame image with an icon inside
constexpr Vector2 kHeld{300, 1500};     // over a cell of the shown page
constexpr Vector2 kBetween{285, 1630};  // between the cells, over the scene

RectTransform& Panel(World& world, const std::string& name, Transform& parent, Vector2 at, Vector2 size) {
  GameObject& go = world.CreateObject(name, &parent);
  RectTransform& r = go.AddComponent<RectTransform>();
  r.SetAnchorMin({0, 0});
  r.SetAnchorMax({0, 0});
  r.SetPivot({0, 0});
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(at);
  return r;
}

void BuildInterface(World& world) {
  Canvas& canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
  RectTransform& root = Panel(world, "SafeArea", canvas.transform(), {0, 0}, {1080, 1920});
  root.gameObject().AddComponent<Image>().raycastTarget = false;  // a full-screen backdrop
  for (int p = 0; p < kPages; ++p) {
    RectTransform& page = Panel(world, "Page", root.transform(), {40, 40}, {1000, 1840});
    page.gameObject().AddComponent<CanvasGroup>();
    RectTransform& content = Panel(world, "Content", page.transform(), {0, 0}, {1000, 1840});
    for (int row = 0; row < kRowsPerPage; ++row) {
      RectTransform& line = Panel(world, "Row", content.transform(), {0, 1600.0f - 220.0f * row}, {1000, 200});
      line.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = row % 3 != 2;
      for (int cell = 0; cell < kCellsPerRow; ++cell) {
        RectTransform& frame = Panel(world, "Cell", line.transform(), {250.0f * cell, 0}, {240, 200});
        frame.gameObject().AddComponent<Image>();
        Panel(world, "Icon", frame.transform(), {20, 20}, {160, 160}).gameObject().AddComponent<Image>();
      }
    }
    if (p > 0) page.gameObject().SetActive(false);
  }
  Camera& uiCamera = world.CreateObject("UICamera").AddComponent<Camera>();
  uiCamera.depth = 5;
  uiCamera.cullingMask = 1 << 5;
  uiCamera.gameObject().AddComponent<PhysicsRaycaster>();
  Canvas& hud = world.CreateObject("Hud").AddComponent<Canvas>();
  hud.renderMode = RenderMode::ScreenSpaceCamera;
  hud.worldCamera = &uiCamera;
  Panel(world, "HudBar", hud.transform(), {0, 1800}, {1080, 120}).gameObject().AddComponent<Image>();
}

void BuildScene(World& world) {
  GameObject& main = world.CreateObject("Main Camera");
  main.SetTag("MainCamera");
  main.AddComponent<Camera>();
  main.AddComponent<PhysicsRaycaster>();
  main.transform().SetPosition({0, 0, -10});
  for (int i = 0; i < 64; ++i) {
    GameObject& box = world.CreateObject("Box");
    box.transform().SetPosition({static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8) - 2.0f, 0});
    box.AddComponent<BoxCollider>();
  }
}

std::unique_ptr<World> BuildWorld() {
  auto world = std::make_unique<World>();
  BuildInterface(*world);
  BuildScene(*world);
  world->StepFrames(3, 1.0f / 60.0f);
  return world;
}

Vector2 Point(const benchmark::State& state) { return state.range(0) == 0 ? kHeld : kBetween; }

// Every hit, as a caller of RaycastAll gets them, over a cell (0) or between the cells (1).
void BM_RaycastAll(benchmark::State& state) {
  auto world = BuildWorld();
  EventSystem& events = world->Get<EventSystem>();
  PointerEventData data;
  data.position = Point(state);
  std::vector<RaycastResult> hits;
  for (auto _ : state) {
    hits.clear();
    events.RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.SetLabel(std::to_string(hits.size()) + " hits");
}
BENCHMARK(BM_RaycastAll)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RaycastGraphics(benchmark::State& state) {
  auto world = BuildWorld();
  for (auto _ : state) benchmark::DoNotOptimize(RaycastGraphics(*world, kHeld));
}
BENCHMARK(BM_RaycastGraphics)->Unit(benchmark::kMicrosecond);

// One frame with a finger held still, over a cell (0) or between the cells (1),
// where every graphic is passed and both cameras cast: the cast the event
// system runs for it, and the rest of an otherwise idle frame.
void BM_HeldFingerFrame(benchmark::State& state) {
  auto world = BuildWorld();
  world->Get<InputSystem>().TouchDown(0, Point(state));
  world->Step(1.0f / 60.0f);
  for (auto _ : state) world->Step(1.0f / 60.0f);
}
BENCHMARK(BM_HeldFingerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
