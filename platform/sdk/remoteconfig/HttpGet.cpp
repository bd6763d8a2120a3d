/*
 * Performs one blocking GET with a libcurl handle and sorts its end into ok, unreachable or
 * failed. HttpGet() lends a Transfer on its stack to two callbacks that run during the perform
 * call: one gathers the body up to a limit, the other watches the cancel flag. The body reaches
 * the result only after a 2xx status.
 */
#include "platform/sdk/remoteconfig/HttpGet.h"

#include <cctype>

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include <fmt/format.h>

namespace engine::sdk {

namespace {

struct Transfer {
  std::string body;
  std::size_t maxBodyBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancel = nullptr;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // Checked before appending, so the body never grows past the limit; one of exactly maxBodyBytes
  // still passes.
  if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
    transfer.tooLarge = true;
    return 0;  // aborts the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// A nonzero return makes libcurl abort with a code that IsUnreachable() does not list, which is
// why a cancelled transfer counts as Failed.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<Transfer*>(user);
  return transfer.cancel && transfer.cancel->load() ? 1 : 0;
}

bool IsUnreachable(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
      return true;
    default:
      return false;
  }
}

}  // namespace

HttpGetResult HttpGet(const std::string& url, const HttpGetOptions& options) {
  // Workers may make their first calls at the same time; call_once lets one run the global set-up
  // while the others wait for it.
  static std::once_flag globalInit;
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  HttpGetResult result;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    result.error = "the HTTP client could not start";
    return result;
  }
  Transfer transfer;
  transfer.maxBodyBytes = options.maxBodyBytes;
  transfer.cancel = options.cancel;
  // libcurl takes whole milliseconds: 2.5 seconds become 2500.
  const long timeoutMs = static_cast<long>(options.timeoutSeconds * 1000.0);

  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Keeps libcurl from using signals for its time-outs, which does not go with transfers on
  // several threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &transfer);
  // Progress reports are off by default; without this line OnProgress would not run and the cancel
  // flag would have no effect.
  curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &transfer);

  const CURLcode code = curl_easy_perform(curl.get());
  // Read before the error check, so a transfer that broke off after its headers still reports
  // their status.
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.status);
  if (code != CURLE_OK) {
    result.outcome = IsUnreachable(code) ? HttpGetResult::Outcome::Unreachable : HttpGetResult::Outcome::Failed;
    // An oversized body reaches this point as a plain write error, so the flag supplies the real
    // reason.
    result.error = transfer.tooLarge ? fmt::format("the answer is larger than {} bytes", options.maxBodyBytes)
                                     : std::string(curl_easy_strerror(code));
    return result;
  }
  if (result.status < 200 || result.status >= 300) {
    // The outcome keeps its default, Failed.
    result.error = fmt::format("HTTP status {}", result.status);
    return result;
  }
  result.outcome = HttpGetResult::Outcome::Ok;
  result.body = std::move(transfer.body);
  return result;
}

std::string RedactedUrl(std::string_view url) {
  std::string_view scheme;
  // Only a real scheme is kept: "a?key=secret://host" has none, and shows nothing of its query.
  const auto isScheme = [](std::string_view name) {
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    for (const char c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    return true;
  };
  if (const auto at = url.find("://"); at != std::string_view::npos && isScheme(url.substr(0, at))) {
    scheme = url.substr(0, at + 3);
    url.remove_prefix(at + 3);
  }
  // The path goes before the search for '@', because a path may hold one too: "user@host/a@b" is
  // cut to "user@host" and then to "host". A port stays.
  url = url.substr(0, url.find_first_of("/?#"));
  // Searching from the end drops the whole user part even if it contains an '@' itself.
  if (const auto at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
  return fmt::format("{}{}", scheme, url);
}

}  // namespace engine::sdk
