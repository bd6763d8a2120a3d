/*
 * Turns each pointer's press, move, hold and release into interface callbacks, keeping one
 * PointerEventData per pointer id in _pointers. A press creates that record; the other three steps
 * ignore an id without one, and release resets the record but leaves it in place, so the next
 * press can count on from its click time. Each step refreshes the raycast first, then derives
 * hover, press, drag and click from the topmost hit. Callbacks may destroy or reparent objects, so
 * targets are held as Weak and looked up again after handlers have run.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

namespace engine {

namespace {
// A press on the same object this soon after the previous one counts as a further click.
constexpr double kMultiClickSeconds = 0.3;

// Finds the nearest shared ancestor, with the objects themselves included: if a is the parent of
// b, the result is a. Objects in separate trees share none and give null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* ta = &a->transform(); ta; ta = ta->parent())
    for (Transform* tb = &b->transform(); tb; tb = tb->parent())
      if (ta == tb) return &ta->gameObject();
  return nullptr;
}

// A root has depth 0, and so does null, so a hovered entry whose object is gone can still be
// sorted.
int Depth(const GameObject* g) {
  int depth = 0;
  for (const Transform* t = g ? g->transform().parent() : nullptr; t; t = t->parent()) ++depth;
  return depth;
}

// The object and its parents up to (not including) `stop`, collected before any
// handler runs so a handler that reparents cannot change the walk.
std::vector<Weak<GameObject>> ChainUpTo(GameObject* from, GameObject* stop) {
  // Innermost object first. A null stop collects the chain up to and including the root.
  std::vector<Weak<GameObject>> chain;
  for (Transform* t = from ? &from->transform() : nullptr; t && &t->gameObject() != stop; t = t->parent())
    chain.emplace_back(&t->gameObject());
  return chain;
}

// Interface buttons take their clicks through Button::Press (the ui library sits
// below input). A button that implements the click interface itself is left to it.
bool IsLiveButton(const Component& c) {
  const auto* button = dynamic_cast<const Button*>(&c);
  return button && button->IsActiveAndEnabled() && !dynamic_cast<const IPointerClickHandler*>(&c);
}

bool HandlesClicks(const GameObject& g) {
  for (Component* c : g.GetComponents<Component>())
    if (detail::IsLiveHandler<IPointerClickHandler>(*c) || IsLiveButton(*c)) return true;
  return false;
}

// Like GetEventHandler<IPointerClickHandler>, counting buttons.
GameObject* FindClickHandler(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (HandlesClicks(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// Click interfaces run first, then the buttons on the same object. The buttons are collected
// before any is pressed and tested again just before their turn, because one Press may destroy or
// disable the next button.
void SendClick(GameObject* target, PointerEventData& d) {
  Weak<GameObject> alive = target;
  EventSystem::Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (!alive) return;
  std::vector<Weak<Button>> buttons;
  for (Button* b : target->GetComponents<Button>())
    if (IsLiveButton(*b)) buttons.emplace_back(b);
  for (auto& b : buttons)
    if (b && IsLiveButton(*b)) b->Press();
}

}  // namespace

EventSystem::EventSystem(World& world) : _world(world) {}

EventSystem* EventSystem::current() {
  World* world = World::CurrentOrNull();
  return world ? &world->Get<EventSystem>() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (_selecting) {
    Debug::LogError("Attempting to select an object while already selecting one; ignored.");
    return;
  }
  // Selecting the current object again sends no callbacks.
  if (_selected.Get() == selected) return;
  // Stays set through both callbacks, so a handler that tries to change the selection is logged
  // and ignored instead of nesting.
  _selecting = true;
  BaseEventData data;
  const Weak<GameObject> next = selected;
  Execute<IDeselectHandler>(_selected.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
  // OnDeselect runs while the old object is still the selection, OnSelect once the new one is.
  _selected = next;
  Execute<ISelectHandler>(next.Get(), [&](ISelectHandler& h) { h.OnSelect(data); });
  _selecting = false;
}

// Answers from the hover state of the last processed event and casts nothing itself. An id of -1
// means the mouse and is replaced by the finger id the input system gives it; TryGet keeps this
// query from creating that system.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  if (pointerId == -1) {
    const InputSystem* input = _world.TryGet<InputSystem>();
    if (!input || input->mouseFinger() < 0) return false;
    pointerId = input->mouseFinger();
  }
  const PointerEventData* data = GetPointerData(pointerId);
  return data && data->pointerEnter;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  for (const auto& p : _pointers)
    if (p->pointerId == pointerId) return p.get();
  return nullptr;
}

PointerEventData* EventSystem::Existing(int pointerId) {
  return const_cast<PointerEventData*>(GetPointerData(pointerId));
}

PointerEventData& EventSystem::DataFor(int pointerId) {
  if (PointerEventData* data = Existing(pointerId)) return *data;
  // Each record has its own allocation, so references held by a running step stay valid when
  // another pointer makes the vector grow.
  _pointers.push_back(std::make_unique<PointerEventData>());
  _pointers.back()->pointerId = pointerId;
  return *_pointers.back();
}

GameObject* EventSystem::PressedObject(int pointerId) const {
  const PointerEventData* d = GetPointerData(pointerId);
  return d ? d->pointerPress.Get() : nullptr;
}
GameObject* EventSystem::LastPressedObject(int pointerId) const {
  const PointerEventData* d = GetPointerData(pointerId);
  return d ? d->lastPress.Get() : nullptr;
}
GameObject* EventSystem::RaycastObject(int pointerId) const {
  const PointerEventData* d = GetPointerData(pointerId);
  return d ? d->pointerCurrentRaycast.gameObject.Get() : nullptr;
}
GameObject* EventSystem::PressRaycastObject(int pointerId) const {
  const PointerEventData* d = GetPointerData(pointerId);
  return d ? d->pointerPressRaycast.gameObject.Get() : nullptr;
}

void EventSystem::UpdateRaycast(PointerEventData& data) {
  _hits.clear();
  // Only the topmost hit is kept: the rest of a full cast would be thrown away.
  Cast(data, _hits, true);
  data.pointerCurrentRaycast = _hits.empty() ? RaycastResult{} : _hits.front();
}

void EventSystem::ProcessPress(int pointerId, Vector2 position) {
  PointerEventData& d = DataFor(pointerId);
  d.used = false;
  d.position = position;
  d.delta = {0, 0};
  d.pressPosition = position;
  d.eligibleForClick = true;
  d.dragging = false;
  d.pointerDrag = nullptr;
  UpdateRaycast(d);
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  // Handlers may destroy objects at once (a scene unload): read the hit afresh after each.
  const Weak<GameObject> over = d.pointerCurrentRaycast.gameObject;

  DeselectIfSelectionChanged(over.Get());
  if (GameObject* field = GetEventHandler<ISelectOnPressHandler>(over.Get())) SetSelectedGameObject(field);
  if (d.pointerEnter.Get() != over.Get()) HandlePointerExitAndEnter(d, over.Get());

  Weak<GameObject> pressed =
      ExecuteHierarchy<IPointerDownHandler>(over.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // An object that only handles clicks still takes the press, so its click can come.
  if (!pressed) pressed = FindClickHandler(over.Get());

  const double now = _world.Time().unscaledTime;
  // Compared before SetPointerPress below changes the press. The gap is measured from the previous
  // press, not the first: presses on one object at 10.0, 10.2 and 10.4 s count 1, 2, 3, and one at
  // 10.8 s starts again at 1.
  if (pressed && pressed == d.lastPress && now - d.clickTime < kMultiClickSeconds)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;

  d.SetPointerPress(pressed.Get());
  d.rawPointerPress = over;
  // Looked up apart from the press, so a button can hold the press while a list around it takes
  // the drag.
  d.pointerDrag = GetEventHandler<IDragHandler>(over.Get());
  // Raised last, so listeners already find the new press in the pointer's record.
  PointerPressed.Raise(pointerId, pressed.Get(), over.Get());
}

void EventSystem::ProcessMove(int pointerId, Vector2 position) {
  PointerEventData* found = Existing(pointerId);
  if (!found) return;
  PointerEventData& d = *found;
  d.used = false;
  d.delta = position - d.position;
  d.position = position;
  UpdateRaycast(d);
  HandlePointerExitAndEnter(d, d.pointerCurrentRaycast.gameObject.Get());
  ProcessDrag(d);
}

// A resting pointer can still enter or leave objects, since they may move, appear or vanish
// beneath it. No drag is sent.
void EventSystem::ProcessStationary(int pointerId) {
  PointerEventData* found = Existing(pointerId);
  if (!found) return;
  found->used = false;
  found->delta = {0, 0};
  UpdateRaycast(*found);
  HandlePointerExitAndEnter(*found, found->pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& d) {
  if (!d.IsPointerMoving() || !d.pointerDrag) return;
  if (!d.dragging) {
    Execute<IBeginDragHandler>(d.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    // Set after the callback, so OnBeginDrag still sees dragging as false.
    d.dragging = true;
  }
  // A drag taken by another object than the press (a list around a button) ends the press.
  if (d.pointerPress && d.pointerPress != d.pointerDrag) {
    // With a list around a button, the first drag sends OnBeginDrag to the list, OnPointerUp to
    // the button, then OnDrag to the list. Later moves skip this block because the press is empty.
    // When one object holds both press and drag, the press survives and release can still click.
    Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.SetPointerPress(nullptr);
    d.rawPointerPress = nullptr;
  }
  Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::ProcessRelease(int pointerId, Vector2 position, bool canceled) {
  PointerEventData* found = Existing(pointerId);
  if (!found) return;
  PointerEventData& d = *found;
  d.used = false;
  d.delta = position - d.position;
  d.position = position;
  UpdateRaycast(d);
  const Weak<GameObject> over = d.pointerCurrentRaycast.gameObject;

  Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickHandler = FindClickHandler(over.Get());
  // Clicks only if the nearest click handler under the release is the object that took the press.
  // Pressing a button's label and releasing on its icon clicks, as both lead to the button; a
  // child that took OnPointerDown without handling clicks gets none. A canceled release skips only
  // the click: up, end of drag and exits are still sent.
  if (!canceled && d.eligibleForClick && d.pointerPress && d.pointerPress.Get() == clickHandler)
    SendClick(clickHandler, d);

  d.eligibleForClick = false;
  d.SetPointerPress(nullptr);
  d.rawPointerPress = nullptr;
  if (d.pointerDrag && d.dragging)
    Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  d.pointerDrag = nullptr;
  // A lifted finger hovers nothing.
  HandlePointerExitAndEnter(d, nullptr);
}

// Leaving for nothing, or arriving with no live previous target, first sends exits to everything
// still listed as hovered. Otherwise only the difference between the old and new parent chains is
// notified.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& d, GameObject* newTarget) {
  const Weak<GameObject> target = newTarget;
  if (!newTarget || !d.pointerEnter) {
    // Moved out first, so a handler that changes d.hovered cannot disturb the loop.
    auto hovered = std::move(d.hovered);
    d.hovered.clear();
    // Children leave before their parents.
    std::stable_sort(hovered.begin(), hovered.end(), [](const Weak<GameObject>& a, const Weak<GameObject>& b) {
      return Depth(a.Get()) > Depth(b.Get());
    });
    for (auto& h : hovered) Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
    newTarget = target.Get();  // an exit handler may have destroyed it
    if (!newTarget) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter.Get() == newTarget) return;

  // Objects above the common root stay hovered; those below it are left or entered.
  GameObject* common = FindCommonRoot(d.pointerEnter.Get(), newTarget);
  // Going from Panel/A/Icon to Panel/B, the common root is Panel: Icon and A are left, B is
  // entered, and Panel hears nothing. Both chains are taken before the first exit callback.
  const auto leaving = ChainUpTo(d.pointerEnter.Get(), common);
  const auto entering = ChainUpTo(newTarget, common);
  for (auto& w : leaving) {
    Execute<IPointerExitHandler>(w.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
    std::erase_if(d.hovered, [&](const Weak<GameObject>& h) { return !h || h == w; });
  }
  // Exit handlers above still see the old object here, enter handlers below see the new one.
  d.pointerEnter = target;
  for (auto& w : entering) {
    Execute<IPointerEnterHandler>(w.Get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
    // An object destroyed by its own enter handler is not recorded as hovered.
    if (w) d.hovered.push_back(w);
  }
}

// Pressing inside the selected object keeps the selection. Pressing elsewhere, even on another
// selectable object, only clears it.
void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
  GameObject* selectable = GetEventHandler<ISelectHandler>(over);
  if (selectable != _selected.Get()) SetSelectedGameObject(nullptr);
}

}  // namespace engine
