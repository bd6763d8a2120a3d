/*
 * Runs the life of game objects: creates them, wakes, starts and updates their components, and
 * takes them down. Step advances the clocks, calls the phases in a fixed order, destroys what was
 * queued and then compacts the lists. While a traversal is under way, removed components leave
 * null slots and dead objects stay listed, so loops by index survive callbacks that add or remove
 * things. SetEnableCalled and SyncPasses keep the per-pass bits in line with which components are
 * started and enabled, and RunPass trusts those bits alone.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/StaticReset.h"

namespace engine {

namespace {
World* g_current = nullptr;
}

std::size_t detail::NextServiceId() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

World::World(WorldOptions options) : _options(std::move(options)), _routines(*this) {
  assert(g_current == nullptr && "one world at a time");
  // Set before the resets run, so a reset that asks for the current world finds this one, although
  // its scenes are created only afterwards.
  g_current = this;
  _time.fixedDeltaTime = _options.fixedDeltaTime;
  Random::ResetShared(_options.seed);
  StaticReset::RunAll();
  _activeScene = &CreateScene(_options.firstSceneName);
  _dontDestroyScene = &CreateScene("DontDestroyOnLoad");
  _assetScene = &CreateScene("Assets");
  // Being unloaded keeps it out of Scenes() and stops UnloadScene from choosing it as the next
  // active scene.
  _assetScene->SetLoaded(false);
}

World::~World() {
  // Objects go first: their OnDestroy may still talk to the systems.
  {
    Traversal guard(*this);
    // Only roots are picked, since DestroyNow takes the whole subtree. The size is read again each
    // time, so objects created by an OnDestroy are destroyed as well.
    for (std::size_t i = 0; i < _objects.size(); ++i)
      if (_objects[i]->IsAlive() && !_objects[i]->transform().parent()) DestroyNow(*_objects[i]);
  }
  _objects.clear();
  _graveyard.clear();
  _routines.Clear();
  _systems.clear();
  // Released in reverse, so a service goes before those listed ahead of it.
  for (auto it = _serviceOrder.rbegin(); it != _serviceOrder.rend(); ++it) _services[*it].reset();
  StaticReset::RunAll();
  g_current = nullptr;
}

World& World::Current() {
  assert(g_current && "no world");
  return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

std::chrono::system_clock::time_point World::UtcNow() const {
  return _utcClock ? _utcClock() : std::chrono::system_clock::now();
}

void World::Post(std::function<void()> work) {
  std::lock_guard lock(_postedMutex);
  _posted.push_back(std::move(work));
}

// The list is swapped out under the lock and run without it. Work that calls Post therefore does
// not deadlock, and what it posts waits for the next frame.
void World::RunPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(_postedMutex);
    work.swap(_posted);
  }
  for (auto& w : work) w();
}

// A negative step counts as 0 but is still a frame. With dt 0.02 and a time scale of 0.5, scaled
// time moves by 0.01 and unscaled and real time by 0.02.
void World::Step(float dt) {
  if (dt < 0) dt = 0;
  _time.frameCount++;
  _time.unscaledDeltaTime = dt;
  _time.deltaTime = dt * _time.timeScale;
  _time.unscaledTime += dt;
  _time.realtimeSinceStartup += dt;
  _time.time += _time.deltaTime;

  {
    // A scene unloaded from inside the frame leaves the lists' indices as they are.
    Traversal guard(*this);
    RunPosted();
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->InputPhase();
    RunFixedSteps();
    // Runs after the fixed steps and before Update: a component started here gets its first Update
    // in this frame, but its first FixedUpdate in a later one.
    RunStarts();
    RunPass(detail::UpdatePass, &Component::Update);
    _routines.RunUpdatePhase();
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->TweenPhase();
    RunPass(detail::LateUpdatePass, &Component::LateUpdate);
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->LatePhase();
    _routines.RunEndOfFramePhase();
    DestroyQueued();
  }
  // Must stay outside the block above, because Compact does nothing while the guard is held.
  Compact();
}

void World::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

// Stops at the first frame that reaches the end, so it can overshoot: from time 0, 1 second in
// steps of 0.3 takes 4 frames. The step must be positive for the loop to end.
void World::StepSeconds(double seconds, float dt) {
  const double end = _time.unscaledTime + seconds - 1e-9;
  while (_time.unscaledTime < end) Step(dt);
}

// Catches fixed time up with scaled time. If time goes from 0 to 0.05 with a fixed delta of 0.02,
// two steps run and the remaining 0.01 carries over; a short frame may run none.
void World::RunFixedSteps() {
  const float scaledDelta = _time.deltaTime;
  // Small tolerance so 0.02 steps land on frame boundaries despite float sums.
  while (_time.fixedTime + _time.fixedDeltaTime <= _time.time + 1e-7) {
    _time.fixedTime += _time.fixedDeltaTime;
    _time.inFixedStep = true;
    // Callbacks in the step read the fixed delta as deltaTime; the frame's own value is put back
    // after each step for the later phases.
    _time.deltaTime = _time.fixedDeltaTime;
    RunPass(detail::FixedUpdatePass, &Component::FixedUpdate);
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->PhysicsPhase();
    _routines.RunFixedPhase();
    _time.inFixedStep = false;
    _time.deltaTime = scaledDelta;
  }
}

// The bits are read afresh at each step: a callback that enables, disables,
// creates or destroys components changes whom the rest of the pass calls.
void World::RunPass(detail::FramePass pass, void (Component::*callback)()) {
  const SlotBits& bits = _passSlots[pass];
  // A component enabled by a callback at slot 3 is still called in this pass if it sits at slot 7,
  // but waits for the next pass if it sits at slot 2.
  for (std::size_t i = bits.Next(0); i < _behaviours.size(); i = bits.Next(i + 1)) {
    Component* c = _behaviours[i];
    // Holds because SyncPasses sets a bit only for a started and enabled component, and
    // ForgetUpdates clears the bits before it empties the slot.
    assert(c && c->_started && c->_enableCalled);
    (c->*callback)();
  }
}

void World::SetEnableCalled(Component& c, bool called) {
  c._enableCalled = called;
  SyncPasses(c);
}

void World::SyncPasses(Component& c) {
  if (!c._updates || c._updateSlot >= _behaviours.size() || _behaviours[c._updateSlot] != &c) return;
  const std::size_t slot = c._updateSlot;
  const bool running = c._started && c._enableCalled;
  // A component without class data joins every pass; otherwise it joins just those its class
  // overrides.
  for (std::size_t pass = 0; pass < detail::FramePasses; ++pass)
    _passSlots[pass].Set(slot, running && (!c._class || c._class->Overrides(pass)));
}

void World::RunStarts() {
  // Starts may create components whose Start also belongs to this frame.
  while (!_pendingStart.empty()) {
    std::vector<Component*> batch;
    batch.swap(_pendingStart);
    std::vector<Component*> waiting;
    for (Component* c : batch) {
      // Dead components can still be in the batch. Their memory is kept until Compact, which the
      // frame's guard holds off.
      if (!c || !c->IsAlive() || c->_destroying || c->_started) continue;
      if (!c->_enableCalled) {
        waiting.push_back(c);  // starts when it is first enabled and active
        continue;
      }
      c->_started = true;
      SyncPasses(*c);
      c->Start();
    }
    // With nothing newly queued, the disabled ones go back to wait for a later frame. Otherwise
    // they are merged with the new ones, and another round runs only if one of them can start;
    // without that check, disabled components would keep the loop going forever.
    if (_pendingStart.empty()) {
      _pendingStart = std::move(waiting);
      break;
    }
    _pendingStart.insert(_pendingStart.end(), waiting.begin(), waiting.end());
    bool anyReady = std::any_of(_pendingStart.begin(), _pendingStart.end(),
                                [](Component* c) { return c && c->IsAlive() && c->_enableCalled && !c->_started; });
    if (!anyReady) break;
  }
}

GameObject& World::CreateObject(std::string_view name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, name, _activeScene));
  GameObject& go = *owned;
  go._slot = _objects.size();
  _objects.push_back(std::move(owned));
  SyncActiveObject(go);
  // The object begins in the active scene; parenting it moves it to the parent's scene and applies
  // the parent's active state through OnParentChanged.
  if (parent) go.transform().SetParent(parent, false);
  return go;
}

void World::Construct(const std::function<void()>& build) {
  const std::size_t first = _objects.size();
  ++_constructionDepth;
  build();
  --_constructionDepth;
  // Only the outermost construction wakes anything, so each Awake finds the complete tree. Objects
  // are then woken in creation order, including those an Awake adds at the end of the list.
  if (_constructionDepth > 0) return;
  Traversal guard(*this);
  for (std::size_t i = first; i < _objects.size(); ++i) {
    GameObject& go = *_objects[i];
    if (!go.IsAlive() || !go._activeInHierarchy) continue;
    for (std::size_t k = 0; k < go._components.size(); ++k) Awaken(*go._components[k]);
  }
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
  GameObject* root = nullptr;
  Construct([&] {
    root = &prefab.build(*this);
    // Parented inside the construction, so Awake already sees the final parent, scene and pose.
    if (parent) root->transform().SetParent(parent, worldPositionStays);
  });
  return *root;
}

void World::ListComponent(Component& c) {
  if (&c == &c.transform()) return;
  auto [at, made] = _classIndex.try_emplace(c._class, _byClass.size());
  if (made) _byClass.emplace_back();
  auto& members = _byClass[at->second].members;
  // The remembered slot lets UnlistComponent empty the entry without a search.
  c._classSlot = members.size();
  members.push_back(&c);
}

void World::UnlistComponent(Component& c) {
  if (&c == &c.transform()) return;
  const auto at = _classIndex.find(c._class);
  if (at == _classIndex.end()) return;
  ClassMembers& list = _byClass[at->second];
  // The identity check makes a second call for the same component do nothing, so the dead count
  // stays right.
  if (c._classSlot < list.members.size() && list.members[c._classSlot] == &c) {
    list.members[c._classSlot] = nullptr;
    ++list.dead;
    _unlistedComponents = true;
  }
}

void World::OnComponentAdded(Component& c) {
  ListComponent(c);
  if (c._updates) {
    // The slot must exist before Awaken below, since SyncPasses ignores a component that is not in
    // the list.
    c._updateSlot = _behaviours.size();
    _behaviours.push_back(&c);
  }
  if (_constructionDepth == 0 && c.gameObject()._activeInHierarchy) Awaken(c);
}

// Awake once, then OnEnable when enabled; queues Start.
void World::Awaken(Component& c) {
  if (c._destroying || !c.gameObject()._activeInHierarchy) return;
  if (!c._awoken) {
    // Set before the call so that a nested Awaken cannot run Awake twice. Start is queued first
    // too, which puts this component ahead of those its Awake creates.
    c._awoken = true;
    if (c._updates) _pendingStart.push_back(&c);
    c.Awake();
    // Awake may have destroyed or deactivated its own object, in which case OnEnable must not
    // follow.
    if (!c.IsAlive() || c._destroying || !c.gameObject()._activeInHierarchy) return;
  }
  if (c._enabled && !c._enableCalled) {
    // The flag goes up before OnEnable, so a component that disables itself there still gets the
    // matching OnDisable.
    SetEnableCalled(c, true);
    c.OnEnable();
  }
}

void World::Deactivate(Component& c) {
  // Deactivating the object stops the routines its components host; merely disabling a component
  // goes through OnComponentEnabledChanged, which leaves them running.
  if (c._hostedRoutines) _routines.StopAll(&c);
  if (c._enableCalled) {
    SetEnableCalled(c, false);
    c.OnDisable();
  }
}

void World::MoveTreeToScene(GameObject& root, Scene* scene) {
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->SetSceneInternal(scene);
    SyncActiveObject(*g);
    for (Transform* t : g->transform().Children()) stack.push_back(&t->gameObject());
  }
}

void World::OnActiveChanged(GameObject& object) { PropagateActivation(object); }

void World::OnParentChanged(GameObject& object) {
  // A child belongs to its parent's scene.
  if (const Transform* parent = object.transform().parent()) MoveTreeToScene(object, parent->gameObject().scene());
  PropagateActivation(object);
}

void World::PropagateActivation(GameObject& root) {
  // Collect the subtree in pre-order first: callbacks may change the hierarchy.
  std::vector<Weak<GameObject>> nodes;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    nodes.emplace_back(g);
    auto& kids = g->transform()._children;
    // Pushed in reverse so that the first child is popped first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  for (auto& weak : nodes) {
    GameObject* g = weak.Get();
    if (!g) continue;
    const Transform* p = g->transform().parent();
    // Pre-order means the parent's state is already up to date here. A child whose own flag is on
    // stays inactive under an inactive parent and becomes active in the same walk as that parent.
    const bool now = g->_activeSelf && (!p || p->gameObject()._activeInHierarchy);
    if (now == g->_activeInHierarchy) continue;
    g->_activeInHierarchy = now;
    SyncActiveObject(*g);
    if (_constructionDepth > 0 && now) continue;  // awakened when construction ends
    for (std::size_t k = 0; k < g->_components.size(); ++k) {
      Component& c = *g->_components[k];
      if (now)
        Awaken(c);
      else
        Deactivate(c);
    }
  }
}

void World::OnComponentEnabledChanged(Component& c) {
  // On an inactive object nothing is called; Awaken looks at the enabled flag when the object
  // becomes active.
  if (!c.gameObject()._activeInHierarchy || c._destroying) return;
  if (c._enabled) {
    if (!c._awoken)
      Awaken(c);
    else if (!c._enableCalled) {
      SetEnableCalled(c, true);
      c.OnEnable();
    }
  } else if (c._enableCalled) {
    SetEnableCalled(c, false);
    c.OnDisable();
  }
}

// Only queues, so the object lives on until the end of the frame. A delay runs on scaled time: 2
// seconds asked for at time 10 falls due in the first frame at 12 or later, and a time scale of 0
// holds it back.
void World::Destroy(GameObject* object, float delay) {
  if (!object || !object->IsAlive()) return;
  if (delay > 0) {
    _delayedDestroy.push_back({Weak<GameObject>(object), _time.time + delay});
    return;
  }
  if (object->_destroyQueued) return;
  object->_destroyQueued = true;
  _destroyQueue.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || !component->IsAlive() || component->_destroying) return;
  if (component == &component->transform()) {
    Debug::LogError("Destroying a transform is not allowed; destroy its object instead.");
    return;
  }
  _componentDestroyQueue.emplace_back(component);
}

void World::DestroyQueued() {
  if (!_delayedDestroy.empty()) {
    std::vector<GameObject*> due;
    std::erase_if(_delayedDestroy, [&](const DelayedDestroy& d) {
      if (!d.object) return true;
      if (d.at > _time.time) return false;
      due.push_back(d.object.Get());
      return true;
    });
    // Due objects join the normal queue and are destroyed by the loop below in this same call.
    for (GameObject* g : due) Destroy(g);
  }
  // OnDestroy may queue more; loop until quiet.
  while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
    // Taken out of the member first, because an OnDestroy may queue more while this batch is being
    // walked.
    auto components = std::move(_componentDestroyQueue);
    _componentDestroyQueue.clear();
    for (auto& w : components)
      if (Component* c = w.Get()) DestroyComponentNow(*c);
    auto objects = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (auto& w : objects)
      if (GameObject* g = w.Get()) DestroyNow(*g);
  }
}

void World::ForgetUpdates(Component& c) {
  if (c._updates && c._updateSlot < _behaviours.size() && _behaviours[c._updateSlot] == &c) {
    for (SlotBits& bits : _passSlots) bits.Set(c._updateSlot, false);
    // Emptied rather than erased, so the slots of the other components and any running pass keep
    // their indices.
    _behaviours[c._updateSlot] = nullptr;
    ++_deadBehaviours;
  }
}

void World::DestroyComponentNow(Component& c) {
  if (c._destroying) return;
  c._destroying = true;
  Deactivate(c);
  if (c._awoken) c.OnDestroy();
  GameObject& go = c.gameObject();
  // Looked up after the callbacks, which may have added components and moved the entries.
  auto it = std::find_if(go._components.begin(), go._components.end(), [&](auto& p) { return p.get() == &c; });
  ForgetUpdates(c);
  UnlistComponent(c);
  // Deactivate stopped the routines before OnDisable and OnDestroy ran, so any that those two
  // started are stopped here.
  if (c._hostedRoutines) _routines.StopAll(&c);
  c.Kill();
  if (it != go._components.end()) {
    _graveyard.push_back(std::move(*it));  // freed by the compaction, after every list has let go of it
    go._components.erase(it);
  }
}

// Works in three rounds over the subtree: disable all, call OnDestroy on all, then unlist and kill
// all. A handler can thus still reach the other objects of the tree.
void World::DestroyNow(GameObject& root) {
  std::vector<GameObject*> nodes;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    nodes.push_back(g);
    for (Transform* t : g->transform()._children) stack.push_back(&t->gameObject());
  }
  for (GameObject* g : nodes) {
    // Keeps a Destroy call made by one of the handlers from queueing this object again.
    g->_destroyQueued = true;
    for (auto& c : g->_components) {
      c->_destroying = true;
      Deactivate(*c);
    }
  }
  for (GameObject* g : nodes)
    for (auto& c : g->_components)
      if (c->_awoken) c->OnDestroy();
  // Only the root is unlinked, so that a surviving parent keeps no pointer to it; links inside the
  // dying tree stay.
  root.transform().DetachFromParent();
  for (GameObject* g : nodes) {
    for (auto& c : g->_components) {
      if (c->_hostedRoutines) _routines.StopAll(c.get());
      ForgetUpdates(*c);
      UnlistComponent(*c);
      c->Kill();
    }
    g->Kill();
    _activeObjects.Set(g->_slot, false);
  }
  _deadObjects += nodes.size();
}

void World::Compact() {
  if (_traversals > 0) return;
  // Empty update slots cost a skipped entry each; they are closed once half the list is empty.
  if (_deadBehaviours > 0 && _deadBehaviours * 2 >= _behaviours.size()) {
    _deadBehaviours = 0;
    // With 10 slots this happens at 5 empty ones, not at 4. Closing the gaps moves components, so
    // their slots and the pass bits are built anew.
    std::erase(_behaviours, nullptr);
    for (SlotBits& bits : _passSlots) bits.Clear();
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
      _behaviours[i]->_updateSlot = i;
      SyncPasses(*_behaviours[i]);
    }
  }
  if (_unlistedComponents) {
    _unlistedComponents = false;
    for (ClassMembers& list : _byClass) {
      // A class less than half empty keeps its gaps and its count, and is looked at again after a
      // later removal.
      if (list.dead == 0 || list.dead * 2 < list.members.size()) continue;
      list.dead = 0;
      std::erase(list.members, nullptr);
      for (std::size_t i = 0; i < list.members.size(); ++i) list.members[i]->_classSlot = i;
    }
  }
  if (!_graveyard.empty() || _deadObjects > 0) {
    // Must come before anything is freed, since it asks the queued components whether they are
    // alive.
    std::erase_if(_pendingStart, [](Component* c) { return c == nullptr || !c->IsAlive(); });
    _graveyard.clear();
  }
  if (_deadObjects > 0) {
    _deadObjects = 0;
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& g) { return !g->IsAlive(); });
    _activeObjects.Clear();
    for (std::size_t i = 0; i < _objects.size(); ++i) {
      _objects[i]->_slot = i;
      SyncActiveObject(*_objects[i]);
    }
  }
}

// Starts from the root, so passing a child moves the whole tree it belongs to.
void World::DontDestroyOnLoad(GameObject& object) {
  MoveTreeToScene(object.transform().root().gameObject(), _dontDestroyScene);
}

void World::MoveToAssets(GameObject& object) { MoveTreeToScene(object.transform().root().gameObject(), _assetScene); }

GameObject* World::Find(std::string_view name) const {
  const GameObject* found = nullptr;
  ForEachQueryable(false, [&](const GameObject& o) {
    if (o.name() == name) found = &o;
    return found == nullptr;
  });
  return const_cast<GameObject*>(found);
}

std::vector<GameObject*> World::RootObjects(const Scene& scene) const {
  std::vector<GameObject*> out;
  // Leaves out objects already queued for destruction; UnloadScene therefore leaves those to the
  // queue.
  for (auto& o : _objects)
    if (o->IsAlive() && !o->_destroyQueued && o->_scene == &scene && !o->transform().parent()) out.push_back(o.get());
  return out;
}

Scene& World::CreateScene(std::string_view name) {
  _scenes.push_back(std::make_unique<Scene>(std::string(name), _nextSceneHandle++));
  return *_scenes.back();
}

std::vector<Scene*> World::Scenes() const {
  std::vector<Scene*> out;
  for (auto& s : _scenes)
    if (s->isLoaded()) out.push_back(s.get());
  return out;
}

void World::UnloadScene(Scene& scene) {
  for (GameObject* root : RootObjects(scene)) DestroyNow(*root);
  scene.SetLoaded(false);
  Compact();  // waits for the end of the frame when called from inside one
  // The first loaded scene other than the DontDestroyOnLoad one takes over. If there is none, the
  // unloaded scene stays the active one.
  if (_activeScene == &scene) {
    for (auto& s : _scenes)
      if (s->isLoaded() && s.get() != _dontDestroyScene) {
        _activeScene = s.get();
        break;
      }
  }
}

void World::SendApplicationPause(bool paused) {
  for (std::size_t i = 0; i < _behaviours.size(); ++i) {
    Component* c = _behaviours[i];
    // Tests only the enabled state, so a component still waiting for its Start is told too.
    if (c && c->_enableCalled) c->OnApplicationPause(paused);
  }
}

// --- Time statics ---
float Time::deltaTime() { return World::Current().Time().deltaTime; }
float Time::unscaledDeltaTime() { return World::Current().Time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return World::Current().Time().fixedDeltaTime; }
double Time::time() { return World::Current().Time().time; }
double Time::unscaledTime() { return World::Current().Time().unscaledTime; }
double Time::realtimeSinceStartup() { return World::Current().Time().realtimeSinceStartup; }
float Time::timeScale() { return World::Current().Time().timeScale; }
// A negative scale becomes 0, which stops scaled time. The current frame's deltaTime is already
// computed, so a new scale shows from the next Step.
void Time::SetTimeScale(float scale) { World::Current().Time().timeScale = scale < 0 ? 0 : scale; }
long long Time::frameCount() { return World::Current().Time().frameCount; }
std::chrono::system_clock::time_point Time::UtcNow() { return World::Current().UtcNow(); }

}  // namespace engine
