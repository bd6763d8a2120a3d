#pragma once
// A small scene for pointer tests: a main camera at the origin looking along +Z,
// boxes in front of it, and a recorder component that logs every notification.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace input_test {

using namespace engine;

inline constexpr float kDt = 1.0f / 60.0f;

// Logs "<object>.<notification>#<finger>" and keeps the drag deltas.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
  std::vector<std::string>* log = nullptr;
  std::vector<Vector2> dragDeltas;
  std::vector<Vector2> dragPositions;

  void Note(const char* what, const PointerEventData& d) {
    log->push_back(fmt::format("{}.{}#{}", name(), what, d.pointerId));
  }
  void OnPointerDown(PointerEventData& d) override { Note("down", d); }
  void OnPointerUp(PointerEventData& d) override { Note("up", d); }
  void OnPointerClick(PointerEventData& d) override { Note("click", d); }
  void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
  void OnDrag(PointerEventData& d) override {
    Note("drag", d);
    dragDeltas.push_back(d.delta);
    dragPositions.push_back(d.position);
  }
  void OnEndDrag(PointerEventData& d) override { Note("end", d); }
  void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
  void OnPointerExit(PointerEventData& d) override { Note("exit", d); }
};

// Only clicks: the press falls back to it so its click can come.
struct ClickOnly : Component, IPointerClickHandler {
  std::vector<std::string>* log = nullptr;
  void OnPointerClick(PointerEventData& d) override { log->push_back(fmt::format("{}.click#{}", name(), d.pointerId)); }
};

struct PointerScene : ::testing::Test {
  World world;
  InputSystem& input = world.Get<InputSystem>();
  EventSystem& events = world.Get<EventSystem>();
  std::vector<std::string> log;
  Camera* camera = nullptr;

  PointerScene() {
    GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<Camera>();
  }

  // A unit box collider at `position` (world), 10 units in front of the camera by default.
  GameObject& Box(const char* name, Vector3 position, Transform* parent = nullptr) {
    GameObject& g = world.CreateObject(name, parent);
    g.transform().SetPosition(position);
    g.AddComponent<BoxCollider>();
    return g;
  }
  GameObject& Empty(const char* name, Transform* parent = nullptr) { return world.CreateObject(name, parent); }

  template <typename T = Recorder>
  T& Listen(GameObject& g) {
    T& r = g.AddComponent<T>();
    r.log = &log;
    return r;
  }

  Vector2 ScreenOf(const GameObject& g, Vector2 offset = {0, 0}) const {
    const Vector3 s = camera->WorldToScreenPoint(g.transform().position());
    return Vector2(s.x, s.y) + offset;
  }
  // A point where no box stands.
  static Vector2 Nowhere() { return {5, 5}; }

  void Frame() { world.Step(kDt); }
  std::vector<std::string> Take() {
    auto out = log;
    log.clear();
    return out;
  }
};

using Log = std::vector<std::string>;

}  // namespace input_test
