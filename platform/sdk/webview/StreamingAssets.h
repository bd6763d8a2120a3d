#pragma once
// The files shipped beside the game (a phone's streaming assets): a directory
// whose files are read as asynchronous requests completing in a later frame,
// the way a web request of the platform's streaming-assets address does.
// One per world: world.Get<StreamingAssets>() or StreamingAssets::Current().
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/WorldSystem.h"

namespace engine {
class World;
}

namespace engine::sdk {

class StreamingAssetRequest : public AsyncOperation {
 public:
  // The file could not be read; Error() says why.
  bool Failed() const { return !_error.empty(); }
  const std::string& Error() const { return _error; }
  // The whole file arrived.
  bool DownloadComplete() const { return IsDone() && !Failed(); }
  const std::string& Text() const { return _text; }

 private:
  friend class StreamingAssets;
  std::filesystem::path _path;
  long long _sentFrame = 0;
  std::string _text;
  std::string _error;
};

class StreamingAssets : public WorldSystem {
 public:
  explicit StreamingAssets(World& world) : _world(world) {}
  static StreamingAssets& Current();

  // Where the files are; none set: every request fails.
  void SetDirectory(std::filesystem::path directory) { _directory = std::move(directory); }
  const std::filesystem::path& Directory() const { return _directory; }
  // `name` is a file name below the directory (no "..").
  std::shared_ptr<StreamingAssetRequest> Request(const std::string& name);

  void InputPhase() override;

 private:
  World& _world;
  std::filesystem::path _directory;
  std::vector<std::shared_ptr<StreamingAssetRequest>> _pending;
};

}  // namespace engine::sdk
