/*
 * Turns a file name into a request that waits in a list until the input phase of a later frame
 * reads the file and completes it. A refused name gets its error at once but waits in the same
 * list, so failures and successes reach the caller by the same route.
 */
#include "platform/sdk/webview/StreamingAssets.h"

#include "platform/engine/OwnFile.h"
#include "platform/engine/World.h"

namespace engine::sdk {

StreamingAssets& StreamingAssets::Current() { return World::Current().Get<StreamingAssets>(); }

std::shared_ptr<StreamingAssetRequest> StreamingAssets::Request(const std::string& name) {
  auto request = std::make_shared<StreamingAssetRequest>();
  const std::filesystem::path relative(name);
  // The name is judged after normalising: "a/../b" becomes "b" and passes, while "a/../../b"
  // becomes "../b" and is refused.
  if (_directory.empty())
    request->_error = "no streaming-assets directory";
  else if (relative.is_absolute() || relative.lexically_normal().string().starts_with(".."))
    request->_error = "not a file of the streaming assets";
  else
    request->_path = _directory / relative;
  request->_sentFrame = _world.Time().frameCount;
  _pending.push_back(request);
  return request;
}

void StreamingAssets::InputPhase() {
  const long long frame = _world.Time().frameCount;
  std::vector<std::shared_ptr<StreamingAssetRequest>> due;
  for (auto it = _pending.begin(); it != _pending.end();) {
    if ((*it)->_sentFrame < frame) {
      due.push_back(*it);
      it = _pending.erase(it);
    } else {
      ++it;
    }
  }
  // Due requests have already left _pending, so a Request made while these complete can grow that
  // list without upsetting this loop.
  for (auto& request : due) {
    if (request->_error.empty()) {
      std::string why;
      if (auto text = ReadOwnFile(request->_path, OutsideTextMaxBytes, why, Links::Follow))
        request->_text = std::move(*text);
      else
        request->_error = "file not read: " + why;
    }
    request->Complete();
  }
}

}  // namespace engine::sdk
