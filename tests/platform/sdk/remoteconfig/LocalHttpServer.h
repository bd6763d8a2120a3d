/*
 * One thread accepts a connection, reads its headers, replies and closes it before it takes the
 * next, so requests are served strictly in turn. Answer() and RequestLines() run on the test's
 * thread and share the reply and the kept lines with the server thread through _mutex. The
 * destructor ends the loop by shutting the listening socket and then joins the thread.
 */
#pragma once
// A one-thread HTTP server on 127.0.0.1 for fetch tests: every request is
// answered with the status and body set last; the request lines are kept.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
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
    // The system chooses a free port here, and getsockname() reads it back for Url().
    address.sin_port = 0;
    ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_socket, 8);
    socklen_t length = sizeof address;
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    // Set before the socket is shut, so the loop finds it whether it is between two connections or
    // inside accept().
    _stopping = true;
    ::shutdown(_socket, SHUT_RDWR);
    ::close(_socket);
    _thread.join();
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

  void Answer(int status, std::string body) {
    std::lock_guard lock(_mutex);
    _status = status;
    _body = std::move(body);
  }
  std::vector<std::string> RequestLines() const {
    std::lock_guard lock(_mutex);
    return _requests;
  }

 private:
  void Serve() {
    while (!_stopping) {
      const int client = ::accept(_socket, nullptr, nullptr);
      // Shutting the listening socket makes accept() fail, which is the way out of a waiting
      // server.
      if (client < 0) return;
      std::string request;
      char buffer[1024];
      // One recv() may bring only part of the headers; the loop collects until the blank line, or
      // until the client closes or an error comes.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
      }
      std::string response;
      {
        // The line is recorded and the reply built under one lock, so status and body come from
        // the same Answer() call. The line is kept before the reply goes out, so a client that has
        // its answer can already find it in RequestLines().
        std::lock_guard lock(_mutex);
        _requests.push_back(request.substr(0, request.find("\r\n")));
        response = fmt::format(
            "HTTP/1.1 {} X\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
            "Connection: close\r\n\r\n{}",
            _status, _body.size(), _body);
      }
      ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  int _socket = -1;
  int _port = 0;
  // Atomic because the server loop reads it without taking _mutex.
  std::atomic<bool> _stopping{false};
  mutable std::mutex _mutex;
  int _status = 200;
  std::string _body = "{}";
  std::vector<std::string> _requests;
  std::thread _thread;
};

// A loopback port nothing listens on: bound, then closed again.
inline int ClosedPort() {
  // No listen() follows the bind, so connecting to this port is refused. The zero port in address
  // asks for any free one, and the number read back remains in address after the close.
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
