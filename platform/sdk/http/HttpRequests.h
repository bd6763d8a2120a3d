#pragma once
// HTTP GET requests that complete on a later frame. Who answers is set per
// world: a scripted responder in tests, or none, in which case every request
// fails with "no HTTP transport" (the app makes no outside requests here).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/WorldSystem.h"

namespace engine {
class World;
}

namespace engine::sdk {

struct HttpReply {
  long status = 200;  // 0 for a network error
  std::string body;
  std::string error;  // set on a network error
};

class HttpRequest : public AsyncOperation {
 public:
  explicit HttpRequest(std::string url) : _url(std::move(url)) {}
  const std::string& url() const { return _url; }
  const HttpReply& reply() const { return _reply; }
  // A network error or a status of 400 or more.
  bool Failed() const { return !_reply.error.empty() || _reply.status >= 400 || _reply.status <= 0; }
  std::string ErrorText() const;

 private:
  friend class HttpRequests;
  std::string _url;
  HttpReply _reply;
  double _dueTime = 0;
  long long _sentFrame = 0;
};

class HttpRequests : public WorldSystem {
 public:
  using Responder = std::function<HttpReply(const std::string& url)>;

  explicit HttpRequests(World& world) : _world(world) {}

  // Answers each request `latencySeconds` of real time after it is sent.
  void SetResponder(Responder responder, double latencySeconds = 0) {
    _responder = std::move(responder);
    _latency = latencySeconds;
  }
  bool HasResponder() const { return static_cast<bool>(_responder); }
  std::shared_ptr<HttpRequest> Get(std::string url);
  const std::vector<std::string>& RequestedUrls() const { return _requested; }

  void InputPhase() override;

 private:
  World& _world;
  Responder _responder;
  double _latency = 0;
  std::vector<std::shared_ptr<HttpRequest>> _pending;
  std::vector<std::string> _requested;
};

}  // namespace engine::sdk
