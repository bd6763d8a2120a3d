#pragma once
// Scenes built by code, loaded by name. A single-mode load unloads every
// loaded scene but DontDestroyOnLoad, creates the new scene, makes it active
// and builds it with Awake and OnEnable held back until it stands whole; then
// activeSceneChanged and sceneLoaded are raised, in that order.
//
// LoadScene does all of that inside the call: call it from boot code or tests,
// never from a component of a scene it unloads. LoadSceneAsync loads in the
// InputPhase of a later frame (start of frame, before any Update), once its
// activation is allowed. Async loads activate in request order: one held back
// keeps the later ones waiting, as the engine the game targets does.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WorldSystem.h"

namespace engine {

class World;

enum class LoadSceneMode { Single, Additive };

class SceneLoadOperation : public AsyncOperation {
 public:
  SceneLoadOperation(std::string sceneName, LoadSceneMode mode) : _sceneName(std::move(sceneName)), _mode(mode) {}

  // While false the load stops at Progress() 0.9 and nothing is loaded.
  bool allowSceneActivation = true;
  int priority = 0;  // kept for callers that set it; loads run in request order

  const std::string& sceneName() const { return _sceneName; }
  LoadSceneMode mode() const { return _mode; }
  // The loaded scene, once done.
  Scene* scene() const { return _scene; }

 private:
  friend class SceneManager;
  std::string _sceneName;
  LoadSceneMode _mode;
  Scene* _scene = nullptr;
  long long _requestFrame = 0;
};

class SceneManager : public WorldSystem {
 public:
  using Builder = std::function<void(World&, Scene&)>;

  explicit SceneManager(World& world) : _world(world) {}

  void RegisterScene(std::string name, Builder build);
  bool HasScene(std::string_view name) const;

  // Null (with an error) for an unknown name.
  Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the first loaded scene of that name at once; false when none is loaded.
  bool UnloadScene(std::string_view name);

  Scene& GetActiveScene();
  void SetActiveScene(Scene& scene);
  Scene* GetSceneByName(std::string_view name) const;  // loaded scenes only

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  Event<Scene&, Scene&> activeSceneChanged;  // previous, next

  void InputPhase() override;

 private:
  Scene& Load(const std::string& name, const Builder& build, LoadSceneMode mode);
  void Unload(Scene& scene);

  World& _world;
  std::map<std::string, Builder, std::less<>> _builders;
  std::vector<std::shared_ptr<SceneLoadOperation>> _queue;
};

}  // namespace engine
