#include "platform/sdk/http/HttpRequests.h"

#include <fmt/format.h>

#include "platform/engine/World.h"

namespace engine::sdk {

std::string HttpRequest::ErrorText() const {
  if (!_reply.error.empty()) return _reply.error;
  return fmt::format("HTTP/1.1 {}", _reply.status);
}

std::shared_ptr<HttpRequest> HttpRequests::Get(std::string url) {
  auto request = std::make_shared<HttpRequest>(std::move(url));
  _requested.push_back(request->url());
  request->_dueTime = _world.Time().unscaledTime + _latency;
  request->_sentFrame = _world.Time().frameCount;
  _pending.push_back(request);
  return request;
}

void HttpRequests::InputPhase() {
  // Requests sent this frame complete on a later one, as a real transfer would.
  const double now = _world.Time().unscaledTime;
  const long long frame = _world.Time().frameCount;
  std::vector<std::shared_ptr<HttpRequest>> due;
  for (auto it = _pending.begin(); it != _pending.end();) {
    if ((*it)->_sentFrame < frame && (*it)->_dueTime <= now) {
      due.push_back(*it);
      it = _pending.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& request : due) {
    if (_responder)
      request->_reply = _responder(request->url());
    else
      request->_reply = HttpReply{0, "", "no HTTP transport"};
    request->Complete();
  }
}

}  // namespace engine::sdk
