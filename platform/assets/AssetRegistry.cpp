/*
 * Keeps assets and texts in maps by address, and settles a load's outcome when it is requested
 * even if it is delivered later. Begin picks the result or the error, so changing a registration
 * afterwards does not alter a load under way. With zero frames the handle finishes inside the
 * call; otherwise it waits in _pending until InputPhase reaches its due frame. Text lookups bypass
 * handles and read synchronously, first from registered texts, then from files.
 */
#include "platform/assets/AssetRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/OwnFile.h"
#include "platform/engine/World.h"

namespace engine {

namespace {

std::string Readable(const char* mangled) {
  int status = 0;
  // The demangler returns a malloc'ed buffer, so it is copied and then freed with std::free; on
  // failure it is null and the mangled name is used.
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && plain ? plain : mangled;
  std::free(plain);
  return out;
}

}  // namespace

AssetRegistry::AssetRegistry(World& world) : _world(world) {}

AssetRegistry::~AssetRegistry() = default;

void AssetRegistry::Store(std::string address, Entry entry) {
  if (_entries.contains(address))
    Debug::LogWarningFormat("AssetRegistry: address '{}' registered again; the new asset replaces the old.", address);
  _entries.insert_or_assign(std::move(address), std::move(entry));
}

void AssetRegistry::RejectNullAsset(const std::string& address) {
  Debug::LogErrorFormat("AssetRegistry: no asset given for address '{}'; nothing registered.", address);
}

void AssetRegistry::RegisterPrefab(std::string address, Prefab prefab) {
  if (!prefab) {
    Debug::LogErrorFormat("AssetRegistry: the template for address '{}' has no builder; nothing registered.", address);
    return;
  }
  // The address is copied into the asset because the next line moves it into the map.
  auto asset = std::make_shared<PrefabAsset>(_world, address, std::move(prefab));
  Store(std::move(address), Entry{std::type_index(typeid(PrefabAsset)), std::move(asset), typeid(PrefabAsset).name()});
}

bool AssetRegistry::IsRegistered(std::string_view address) const { return _entries.find(address) != _entries.end(); }

void AssetRegistry::Unregister(std::string_view address) {
  // Found first and erased by iterator, since lookup takes a string_view directly while erase by
  // key would need a std::string.
  if (auto it = _entries.find(address); it != _entries.end()) _entries.erase(it);
}

void AssetRegistry::ClearLoadMode(std::string_view address) {
  if (auto it = _modes.find(address); it != _modes.end()) _modes.erase(it);
}

LoadMode AssetRegistry::GetLoadMode(std::string_view address) const {
  auto it = _modes.find(address);
  return it != _modes.end() ? it->second : _defaultMode;
}

int AssetRegistry::LoadCount(std::string_view address) const {
  auto it = _loadCounts.find(address);
  return it != _loadCounts.end() ? it->second : 0;
}

void AssetRegistry::Release(const std::shared_ptr<AssetLoadHandleBase>& handle) {
  if (handle) ++_releases;
}

// Each request is counted before it is checked, so LoadCount includes failed loads.
void AssetRegistry::Begin(const std::shared_ptr<AssetLoadHandleBase>& handle, std::type_index type,
                          const char* typeName) {
  const std::string& address = handle->address();
  if (auto it = _loadCounts.find(address); it != _loadCounts.end())
    ++it->second;
  else
    _loadCounts.emplace(address, 1);

  Pending pending{handle, _world.Time().frameCount, nullptr, {}};
  const LoadMode mode = GetLoadMode(address);
  auto entry = _entries.find(address);
  // The order matters: the entry is dereferenced only after the end() test, and a genuine error is
  // reported ahead of the simulated one. Each failing branch leaves result null, which is what
  // makes the handle Failed.
  if (!AssetReference::IsWellFormedAddress(address)) {
    pending.error = fmt::format("AssetRegistry: '{}' is not a valid address; the load failed.", address);
  } else if (entry == _entries.end()) {
    pending.error = fmt::format("AssetRegistry: no asset is registered at address '{}'; the load failed.", address);
  } else if (entry->second.type != type) {
    pending.error = fmt::format("AssetRegistry: address '{}' holds type {}, not {}; the load failed.", address,
                                Readable(entry->second.typeName.c_str()), Readable(typeName));
  } else if (mode.fail) {
    pending.error = fmt::format("AssetRegistry: the load of '{}' failed (simulated).", address);
  } else {
    pending.result = entry->second.asset;
  }
  // No handler can be attached yet, as the caller has not received the handle; OnCompleted runs a
  // later one at once.
  if (mode.frames == 0) {
    Finish(pending);
    return;
  }
  // Requested in frame 10 with frames = 2, the load is due in frame 12.
  pending.dueFrame += mode.frames;
  _pending.push_back(std::move(pending));
}

void AssetRegistry::Finish(Pending& pending) {
  if (!pending.error.empty()) Debug::LogError(pending.error);
  pending.handle->Finish(std::move(pending.result), std::move(pending.error));
}

void AssetRegistry::InputPhase() {
  if (_pending.empty()) return;
  const long long frame = _world.Time().frameCount;
  // Handlers may start new loads: take the due ones out first, in request order.
  std::vector<Pending> due;
  // Waiting loads move to the front and due ones to the tail, both keeping their order. At frame
  // 5, due frames 5, 7, 5, 6 become 7, 6 | 5, 5. Overdue loads count as due.
  auto split =
      std::stable_partition(_pending.begin(), _pending.end(), [frame](const Pending& p) { return p.dueFrame > frame; });
  std::move(split, _pending.end(), std::back_inserter(due));
  _pending.erase(split, _pending.end());
  for (Pending& p : due) Finish(p);
}

GameObject& AssetRegistry::PrototypeHolder() {
  // A destroyed holder is replaced by a new one on the next call.
  if (GameObject* holder = _holder.Get(); holder && !holder->IsBeingDestroyed()) return *holder;
  GameObject& holder = _world.CreateObject("[Prototypes]");
  holder.SetActive(false);
  _world.MoveToAssets(holder);
  _holder = &holder;
  return holder;
}

// --- text resources ---

void AssetRegistry::RegisterTextResource(std::string path, std::string text) {
  _texts.insert_or_assign(std::move(path), std::move(text));
}

namespace {

// Relative, with no "." or ".." part: a resource path never leaves its root.
bool StaysInside(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
  std::size_t start = 0;
  // The <= admits one last empty part after a trailing separator; start then passes the size and
  // ends the loop. "a/../b" is refused at its second part, while empty parts as in "a//b" pass.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part == ".." || part == ".") return false;
    start = end + 1;
  }
  // An embedded NUL would cut the path short once it reaches the system as a C string.
  return path.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<std::string> AssetRegistry::LoadText(std::string_view path) const {
  if (!StaysInside(path)) {
    Debug::LogErrorFormat("Resources: '{}' is not a path inside the resource folder; refused.", path);
    return std::nullopt;
  }
  if (auto it = _texts.find(path); it != _texts.end()) return it->second;
  if (_resourceRoot.empty()) return std::nullopt;

  std::error_code ec;
  // Links in the root are resolved too, so that it can be compared with the resolved file below.
  const std::filesystem::path root = std::filesystem::weakly_canonical(_resourceRoot, ec);
  if (ec) return std::nullopt;
  for (const char* extension : {".json", ".txt"}) {
    // The extension is appended, not substituted: "a.b" gives "a.b.json".
    std::filesystem::path file = _resourceRoot / std::filesystem::path(std::string(path) + extension);
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    // A link inside the folder may still point out of it.
    const std::filesystem::path real = std::filesystem::weakly_canonical(file, ec);
    // With root /r/res, a file resolving to /r/other/x.json gives "../other/x.json" and is
    // refused; an empty result means no relative path exists.
    const auto rel = real.lexically_relative(root);
    if (ec || rel.empty() || *rel.begin() == "..") {
      Debug::LogErrorFormat("Resources: '{}' resolves outside the resource folder; refused.", path);
      return std::nullopt;
    }
    std::string why;
    std::optional<std::string> text = ReadOwnFile(file, OutsideTextMaxBytes, why, Links::Follow);
    if (!text) Debug::LogErrorFormat("Resources: '{}' could not be read ({}).", file.string(), why);
    // The first file that exists decides: an unreadable .json does not fall back to the .txt.
    return text;
  }
  return std::nullopt;
}

}  // namespace engine
