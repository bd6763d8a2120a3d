/*
 * Keeps builders by name and turns them into scenes, either inside the call or through a queue
 * that InputPhase works off from the front, one load per call at most. Both routes end in Load,
 * which does the unloading, building and event raising. Names are checked when the load is asked
 * for, so an unknown one gives an error and null and never enters the queue.
 */
#include "platform/assets/SceneManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

// A second registration under the same name replaces the builder. A queued load looks its builder
// up when it runs, so it gets the replacement.
void SceneManager::RegisterScene(std::string name, Builder build) {
  _builders.insert_or_assign(std::move(name), std::move(build));
}

bool SceneManager::HasScene(std::string_view name) const { return _builders.find(name) != _builders.end(); }

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  auto it = _builders.find(name);
  if (it == _builders.end()) {
    Debug::LogErrorFormat("Scene '{}' cannot be loaded: no scene of that name is registered.", name);
    return nullptr;
  }
  const Builder build = it->second;  // the builder may register scenes
  return &Load(it->first, build, mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!HasScene(name)) {
    Debug::LogErrorFormat("Scene '{}' cannot be loaded: no scene of that name is registered.", name);
    return nullptr;
  }
  auto op = std::make_shared<SceneLoadOperation>(std::string(name), mode);
  op->_requestFrame = _world.Time().frameCount;
  _queue.push_back(op);
  return op;
}

void SceneManager::InputPhase() {
  if (_queue.empty()) return;
  const std::shared_ptr<SceneLoadOperation> op = _queue.front();
  if (op->_requestFrame >= _world.Time().frameCount) return;  // never in the frame of the request
  // Set before the activation check, so a held-back load reports 0.9. It stays at the front and is
  // looked at again on the next call.
  op->SetProgress(0.9f);
  if (!op->allowSceneActivation) return;
  // Off the queue before loading, so requests made by the builder or by event handlers find a
  // queue without this operation; the local pointer keeps it alive.
  _queue.erase(_queue.begin());
  auto it = _builders.find(op->_sceneName);
  const Builder build = it != _builders.end() ? it->second : Builder{};
  op->_scene = &Load(op->_sceneName, build, op->_mode);
  op->Complete();
}

Scene& SceneManager::Load(const std::string& name, const Builder& build, LoadSceneMode mode) {
  Scene& previous = _world.ActiveScene();
  if (mode == LoadSceneMode::Single)
    for (Scene* s : _world.Scenes())
      if (s != &_world.DontDestroyOnLoadScene()) Unload(*s);
  // Read after the unloads. An additive load has unloaded nothing, so this is the scene to make
  // active again once the new one is built.
  Scene& restore = _world.ActiveScene();
  Scene& scene = _world.CreateScene(name);
  // Objects are created in the active scene: the new one, while it is built.
  _world.SetActiveScene(scene);
  _world.Construct([&] {
    if (build) build(_world, scene);
  });
  // An additive load leaves the active scene as it was and raises no activeSceneChanged.
  if (mode == LoadSceneMode::Additive)
    _world.SetActiveScene(restore);
  else
    activeSceneChanged.Raise(previous, scene);
  sceneLoaded.Raise(scene, mode);
  return scene;
}

void SceneManager::Unload(Scene& scene) {
  _world.UnloadScene(scene);
  sceneUnloaded.Raise(scene);
}

bool SceneManager::UnloadScene(std::string_view name) {
  Scene* scene = GetSceneByName(name);
  if (!scene || scene == &_world.DontDestroyOnLoadScene()) {
    Debug::LogWarningFormat("Scene '{}' cannot be unloaded: it is not loaded.", name);
    return false;
  }
  // With A, B and DontDestroyOnLoad loaded, unloading A counts one other and goes ahead; unloading
  // B then counts none and is refused.
  int others = 0;
  for (Scene* s : _world.Scenes())
    if (s != scene && s != &_world.DontDestroyOnLoadScene()) ++others;
  if (others == 0) {
    Debug::LogWarningFormat("Scene '{}' cannot be unloaded: it is the last loaded scene.", name);
    return false;
  }
  Scene& previous = _world.ActiveScene();
  Unload(*scene);
  // Unloading a scene that was not active changes nothing here, so no event is raised.
  if (&_world.ActiveScene() != &previous) activeSceneChanged.Raise(previous, _world.ActiveScene());
  return true;
}

Scene& SceneManager::GetActiveScene() { return _world.ActiveScene(); }

void SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.isLoaded() || &scene == &_world.DontDestroyOnLoadScene()) {
    Debug::LogErrorFormat("Scene '{}' cannot be made active: it is not a loaded scene.", scene.name());
    return;
  }
  Scene& previous = _world.ActiveScene();
  if (&previous == &scene) return;
  _world.SetActiveScene(scene);
  activeSceneChanged.Raise(previous, scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (Scene* s : _world.Scenes())
    if (s->name() == name) return s;
  return nullptr;
}

}  // namespace engine
