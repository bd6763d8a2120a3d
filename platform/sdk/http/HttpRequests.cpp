/*
 * Carries GET requests from sending to completion on a later frame. Get() stamps a request with
 * its due time and frame and may start a worker transfer; InputPhase() takes the arrived ones off
 * the pending list, fills in their replies and completes them on its own thread. Workers share
 * nothing with the main thread but the cancel flag and their future.
 */
#include "platform/sdk/http/HttpRequests.h"

#include <fmt/format.h>

#include <chrono>

#include "platform/engine/World.h"
#include "platform/sdk/remoteconfig/HttpGet.h"

namespace engine::sdk {

std::string HttpRequest::ErrorText() const {
  if (!_reply.error.empty()) return _reply.error;
  return fmt::format("HTTP status {}", _reply.status);
}

HttpRequests::~HttpRequests() {
  // Raised before waiting, or each wait could last until its transfer ends or times out.
  _cancel->store(true);
  for (auto& request : _pending)
    if (request->_transfer.valid()) request->_transfer.wait();
}

void HttpRequests::UseNetwork(double timeoutSeconds, std::size_t maxBodyBytes) {
  _network = true;
  _timeoutSeconds = timeoutSeconds;
  _maxBodyBytes = maxBodyBytes;
}

std::shared_ptr<HttpRequest> HttpRequests::Get(std::string url) {
  auto request = std::make_shared<HttpRequest>(std::move(url));
  _requested.push_back(request->url());
  request->_dueTime = _world.Time().unscaledTime + _latency;
  request->_sentFrame = _world.Time().frameCount;
  // A responder wins over the network. The choice is made when sending: a request that has a
  // transfer finishes with it even if a responder is set later.
  if (!_responder && _network) {
    HttpGetOptions options;
    options.timeoutSeconds = _timeoutSeconds;
    options.maxBodyBytes = _maxBodyBytes;
    request->_transfer = std::async(std::launch::async, [url = request->url(), options, cancel = _cancel]() mutable {
      options.cancel = cancel.get();
      const HttpGetResult got = HttpGet(url, options);
      return HttpReply{got.status, got.body, got.error};
    });
  }
  _pending.push_back(request);
  return request;
}

void HttpRequests::InputPhase() {
  // Requests sent this frame complete on a later one, as a real transfer would.
  const double now = _world.Time().unscaledTime;
  const long long frame = _world.Time().frameCount;
  // Collected first and completed afterwards, so a Get() made during a completion cannot disturb
  // the walk over _pending.
  std::vector<std::shared_ptr<HttpRequest>> due;
  for (auto it = _pending.begin(); it != _pending.end();) {
    HttpRequest& request = **it;
    const bool arrived = request._transfer.valid()
                             ? request._transfer.wait_for(std::chrono::seconds(0)) == std::future_status::ready
                             : request._dueTime <= now;
    // With a latency of 0, a request sent in frame 10 is due at once, but 10 < 10 is false, so it
    // waits for frame 11.
    if (request._sentFrame < frame && arrived) {
      due.push_back(*it);
      it = _pending.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& request : due) {
    if (request->_transfer.valid())
      request->_reply = request->_transfer.get();
    else if (_responder)
      request->_reply = _responder(request->url());
    else
      request->_reply = HttpReply{0, "", "no HTTP transport"};
    request->Complete();
  }
}

}  // namespace engine::sdk
