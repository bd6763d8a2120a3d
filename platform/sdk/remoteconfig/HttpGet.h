#pragma once
// One blocking HTTP(S) GET through libcurl, for a worker thread: the body of a
// 2xx answer, or why there is none. Unreachable (no name, no connection, time-out)
// is told apart from an answer that is an error. Only http and https are allowed.
#include <atomic>
#include <string>
#include <string_view>

namespace engine::sdk {

struct HttpGetResult {
  enum class Outcome { Ok, Unreachable, Failed };
  Outcome outcome = Outcome::Failed;
  long status = 0;    // the HTTP status, 0 when none came
  std::string body;   // Ok only
  std::string error;  // why, for the log; never holds the address
};

struct HttpGetOptions {
  double timeoutSeconds = 10;
  std::size_t maxBodyBytes = 1 << 20;
  // Set from another thread to abandon the transfer (it then reports Failed).
  const std::atomic<bool>* cancel = nullptr;
};

HttpGetResult HttpGet(const std::string& url, const HttpGetOptions& options = {});

// The address as far as it is safe to log: scheme and host, without user,
// path or query (which may carry keys).
std::string RedactedUrl(std::string_view url);

}  // namespace engine::sdk
