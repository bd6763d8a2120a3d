#pragma once
// The world's assets by address (templates and configuration assets) and its
// text resources by path. Loads are asynchronous through handles; how and
// when a load completes is set by load modes, so tests can have loads finish
// at once, on a later frame, or fail. Loads that complete later do so in the
// InputPhase of their frame, before any Update.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/assets/AssetLoadHandle.h"
#include "platform/assets/PrefabAsset.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/WorldSystem.h"

namespace engine {

class GameObject;
class World;

// How a load completes: at once, after a number of frames, or failing.
struct LoadMode {
  int frames = 1;  // 0: inside the load call; n: in the InputPhase n frames later
  bool fail = false;

  static LoadMode Immediate() { return {0, false}; }
  static LoadMode NextFrame() { return {1, false}; }
  static LoadMode AfterFrames(int n) { return {n < 0 ? 0 : n, false}; }
  static LoadMode Fail(int afterFrames = 0) { return {afterFrames < 0 ? 0 : afterFrames, true}; }
  bool operator==(const LoadMode&) const = default;
};

class AssetRegistry : public WorldSystem {
 public:
  explicit AssetRegistry(World& world);
  ~AssetRegistry() override;

  // --- registration (a second registration of an address replaces the first) ---
  void RegisterPrefab(std::string address, Prefab prefab);
  template <typename T>
  void RegisterAsset(std::string address, std::shared_ptr<T> asset) {
    if (!asset) {
      RejectNullAsset(address);
      return;
    }
    Store(std::move(address), Entry{std::type_index(typeid(T)), std::move(asset), typeid(T).name()});
  }
  bool IsRegistered(std::string_view address) const;
  // Forgets the asset at an address, as a build without it.
  void Unregister(std::string_view address);
  // The asset at an address at once, as a resource is read (a template as its
  // PrefabAsset); none when absent or registered as another type.
  template <typename T>
  std::shared_ptr<T> Find(std::string_view address) const {
    auto it = _entries.find(address);
    if (it == _entries.end() || it->second.type != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(it->second.asset);
  }

  // --- loading ---
  // Templates load as PrefabAsset; a configuration asset loads as the type it
  // was registered with. An invalid or unregistered address, a type mismatch
  // or the Fail mode complete the handle as Failed with a logged error.
  template <typename T>
  std::shared_ptr<AssetLoadHandle<T>> LoadAssetAsync(std::string_view address) {
    auto handle = std::make_shared<AssetLoadHandle<T>>(std::string(address));
    Begin(handle, std::type_index(typeid(T)), typeid(T).name());
    return handle;
  }
  // Default NextFrame; a mode set for an address wins over the global one.
  void SetLoadMode(LoadMode mode) { _defaultMode = mode; }
  void SetLoadMode(std::string address, LoadMode mode) { _modes[std::move(address)] = mode; }
  void ClearLoadMode(std::string_view address);
  LoadMode GetLoadMode(std::string_view address) const;
  // Counts only: assets stay in memory with their registry.
  void Release(const std::shared_ptr<AssetLoadHandleBase>& handle);
  int ReleaseCount() const { return _releases; }
  int LoadCount(std::string_view address) const;
  std::size_t PendingLoads() const { return _pending.size(); }

  // The hidden inactive object that holds template prototypes.
  GameObject& PrototypeHolder();

  // --- text resources ---
  void SetResourceRoot(std::filesystem::path root) { _resourceRoot = std::move(root); }
  const std::filesystem::path& ResourceRoot() const { return _resourceRoot; }
  // Found before the files under the root.
  void RegisterTextResource(std::string path, std::string text);
  // "<root>/<path>.json", then ".txt"; nothing when absent. A path that is
  // absolute or has a ".." part is refused with an error.
  std::optional<std::string> LoadText(std::string_view path) const;

  void InputPhase() override;

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<void> asset;
    std::string typeName;
  };
  struct Pending {
    std::shared_ptr<AssetLoadHandleBase> handle;
    long long dueFrame;
    std::shared_ptr<void> result;
    std::string error;
  };

  void Store(std::string address, Entry entry);
  void RejectNullAsset(const std::string& address);
  void Begin(const std::shared_ptr<AssetLoadHandleBase>& handle, std::type_index type, const char* typeName);
  static void Finish(Pending& pending);

  World& _world;
  std::map<std::string, Entry, std::less<>> _entries;
  std::map<std::string, LoadMode, std::less<>> _modes;
  std::map<std::string, int, std::less<>> _loadCounts;
  std::map<std::string, std::string, std::less<>> _texts;
  LoadMode _defaultMode = LoadMode::NextFrame();
  std::vector<Pending> _pending;
  Weak<GameObject> _holder;
  std::filesystem::path _resourceRoot;
  int _releases = 0;
};

}  // namespace engine
