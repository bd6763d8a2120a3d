/*
 * Parses the parameters of one link into a shared map. The first constructor reads the start link
 * if there is one and otherwise subscribes OnDeepLinkActivated, which parses the link that
 * arrives. GetDeepLinkParameter is static and reads the same map, so it needs no instance, but
 * finds nothing until a link has been parsed.
 */
#include "services/deeplinks/DeepLinkManager.h"

#include "platform/engine/Log.h"
#include "platform/sdk/links/ApplicationLinks.h"

namespace Zembrio::Orvelle {

namespace {
// One named pointer serves both Add and Remove, so the two are given the same handler.
void (*const activatedHandler)(const std::string&) = &DeepLinkManager::OnDeepLinkActivated;

std::string_view WithoutBraces(std::string_view text) {
  const auto first = text.find_first_not_of("{}");
  // Text that is empty or all braces ends here; past this point find_last_not_of is sure to find a
  // character. Braces inside the text stay: "{a}b}" gives "a}b".
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of("{}") - first + 1);
}
}  // namespace

DeepLinkManager::DeepLinkManager() {
  if (statics->_inited) return;
  statics->_inited = true;
  statics->_deepLinkParameters.clear();
  auto& links = engine::sdk::ApplicationLinks::Current();
  if (!links.AbsoluteUrl().empty())
    OnDeepLinkActivated(links.AbsoluteUrl());
  else
    links.deepLinkActivated.Add(activatedHandler);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
  // Only the first link of a process is read.
  engine::sdk::ApplicationLinks::Current().deepLinkActivated.Remove(activatedHandler);
  const auto open = url.find('?');
  if (open == std::string::npos) return;
  // A second '?' ends the parameters; without one they run to the end of the link.
  const auto close = url.find('?', open + 1);
  const std::string_view query =
      std::string_view(url).substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  std::size_t start = 0;
  // For "campaign,{summer}/source,ads" (28 characters) the first '/' is at 17, so the entries are
  // 0 to 17 and 18 to 28; start then becomes 29 and the loop ends. A trailing '/' leaves start
  // equal to the size, which gives an empty entry that is skipped.
  while (start <= query.size()) {
    const auto end = std::min(query.find('/', start), query.size());
    const std::string_view entry = query.substr(start, end - start);
    start = end + 1;
    if (entry.empty()) continue;
    const auto comma = entry.find(',');
    if (comma == std::string_view::npos) {
      // The entry may carry a campaign token: it stays out of the log.
      engine::Debug::LogWarning("DeepLinkManager: a link entry without ',' is skipped");
      continue;
    }
    // The value stops at the next comma: "a,b,c" stores b under a and drops c.
    const std::string_view rest = entry.substr(comma + 1);
    // A key given twice keeps its last value.
    statics->_deepLinkParameters[std::string(WithoutBraces(entry.substr(0, comma)))] =
        std::string(WithoutBraces(rest.substr(0, rest.find(','))));
  }
}

std::string DeepLinkManager::GetDeepLinkParameter(std::string_view key) {
  const auto found = statics->_deepLinkParameters.find(key);
  return found == statics->_deepLinkParameters.end() ? std::string() : found->second;
}

}  // namespace Zembrio::Orvelle
