/*
 * Tests point a client at Url(), script the reply with Answer() or Hang(), and read back what
 * arrived through RequestLines(). The constructor binds, listens and starts an accept thread,
 * which hands each connection to a handler thread; handlers look up the reply and record the
 * request line under _mutex. The destructor wakes the hanging handlers, shuts the listening socket
 * and joins the threads. ClosedPort() stands apart and supplies a port for tests of an unreachable
 * server.
 */
#pragma once
// An HTTP server on 127.0.0.1 for tests of requests: each path answers with
// the status and body set for it (or the default set last), or hangs without
// answering until the server stops; the request lines are kept. One thread
// per connection, so a hanging answer holds up no other request.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace engine::sdk_test {

class LocalHttpServer {
 public:
  LocalHttpServer() {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so parallel test runs do not collide; getsockname()
    // then tells which one it was.
    address.sin_port = 0;
    ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_socket, 8);
    socklen_t length = sizeof address;
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    // Started last: the thread uses _socket, and Url() needs _port. Clients that connect before
    // the first accept() wait in the listen backlog.
    _thread = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    {
      // The flag changes under the mutex that the hanging handlers wait with; otherwise a handler
      // could test it, miss the notification and sleep on.
      std::lock_guard lock(_mutex);
      _stopping = true;
    }
    _stopped.notify_all();
    ::shutdown(_socket, SHUT_RDWR);
    ::close(_socket);
    // The accept thread is joined first because it appends to _connections, which the next loop
    // walks.
    _thread.join();
    for (auto& connection : _connections) connection.join();
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

  // Every path without an answer of its own.
  void Answer(int status, std::string body) {
    std::lock_guard lock(_mutex);
    _default = {status, std::move(body), false};
  }
  void Answer(const std::string& path, int status, std::string body) {
    std::lock_guard lock(_mutex);
    _answers[path] = {status, std::move(body), false};
  }
  // Requests of this path are read and never answered.
  void Hang(const std::string& path) {
    std::lock_guard lock(_mutex);
    _answers[path] = {0, "", true};
  }
  std::vector<std::string> RequestLines() const {
    std::lock_guard lock(_mutex);
    return _requests;
  }

 private:
  struct Reply {
    int status = 200;
    std::string body = "{}";
    bool hangs = false;
  };

  void Serve() {
    while (true) {
      const int client = ::accept(_socket, nullptr, nullptr);
      if (client < 0) return;
      // Checking _stopping and adding the thread under one lock means no handler is started once
      // the flag is set.
      std::lock_guard lock(_mutex);
      if (_stopping) {
        ::close(client);
        return;
      }
      _connections.emplace_back([this, client] { Handle(client); });
    }
  }

  void Handle(int client) {
    std::string request;
    char buffer[1024];
    // A request may arrive in pieces, so reading goes on to the blank line that ends the headers.
    // A body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::string line = request.substr(0, request.find("\r\n"));
    // For "GET /config?key=1 HTTP/1.1" the path starts at 4 and runs 13 characters to the next
    // space; cutting at '?' leaves "/config" as the key for _answers. Without any space, npos + 1
    // wraps to 0 and the whole line is taken.
    const auto pathStart = line.find(' ') + 1;
    std::string path = line.substr(pathStart, line.find(' ', pathStart) - pathStart);
    path = path.substr(0, path.find('?'));
    std::unique_lock lock(_mutex);
    _requests.push_back(line);
    const auto found = _answers.find(path);
    // Copied, so that the response can be built and sent after the lock is released, whatever
    // Answer() changes meanwhile.
    const Reply reply = found == _answers.end() ? _default : found->second;
    if (reply.hangs) {
      _stopped.wait(lock, [this] { return _stopping; });
      lock.unlock();
      ::close(client);
      return;
    }
    lock.unlock();
    const std::string response = fmt::format(
        "HTTP/1.1 {} X\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        reply.status, reply.body.size(), reply.body);
    ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
    ::close(client);
  }

  int _socket = -1;
  int _port = 0;
  mutable std::mutex _mutex;
  std::condition_variable _stopped;
  bool _stopping = false;
  Reply _default;
  std::map<std::string, Reply> _answers;
  std::vector<std::string> _requests;
  std::vector<std::thread> _connections;
  std::thread _thread;
};

// A loopback port nothing listens on: bound, then closed again.
inline int ClosedPort() {
  // The port is bound but never put into listening, so a connection to it is refused. Once closed,
  // the port is free for other sockets to take.
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(s);
  return ntohs(address.sin_port);
}

}  // namespace engine::sdk_test
