#pragma once
// HTTP GET requests that complete on a later frame, on the main thread. Who
// answers is set per world: a scripted responder in tests, the network (one
// libcurl transfer per request on a worker thread, each with a time-out), or
// nothing, in which case every request fails with "no HTTP transport".
#include <atomic>
#include <functional>
#include <future>
#include <memory>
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
  // Why it failed, for the log; never holds the address.
  std::string ErrorText() const;

 private:
  friend class HttpRequests;
  std::string _url;
  HttpReply _reply;
  double _dueTime = 0;
  long long _sentFrame = 0;
  std::future<HttpReply> _transfer;  // network requests only
};

class HttpRequests : public WorldSystem {
 public:
  using Responder = std::function<HttpReply(const std::string& url)>;

  explicit HttpRequests(World& world) : _world(world) {}
  // Abandons the transfers still running and waits for their threads.
  ~HttpRequests() override;
  HttpRequests(const HttpRequests&) = delete;
  HttpRequests& operator=(const HttpRequests&) = delete;

  // Answers each request `latencySeconds` of real time after it is sent.
  void SetResponder(Responder responder, double latencySeconds = 0) {
    _responder = std::move(responder);
    _latency = latencySeconds;
  }
  // Real transfers: http and https only, a failure after `timeoutSeconds`
  // (connecting and answering together), replies cut off at `maxBodyBytes`.
  void UseNetwork(double timeoutSeconds = 10, std::size_t maxBodyBytes = 64 * 1024);
  bool HasTransport() const { return static_cast<bool>(_responder) || _network; }

  std::shared_ptr<HttpRequest> Get(std::string url);
  const std::vector<std::string>& RequestedUrls() const { return _requested; }

  void InputPhase() override;

 private:
  World& _world;
  Responder _responder;
  double _latency = 0;
  bool _network = false;
  double _timeoutSeconds = 10;
  std::size_t _maxBodyBytes = 64 * 1024;
  std::shared_ptr<std::atomic<bool>> _cancel = std::make_shared<std::atomic<bool>>(false);
  std::vector<std::shared_ptr<HttpRequest>> _pending;
  std::vector<std::string> _requested;
};

}  // namespace engine::sdk
