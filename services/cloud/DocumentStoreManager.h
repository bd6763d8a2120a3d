#pragma once
// The cloud platform's document store, kept as the seam its callers use. This
// build has no store: GetDocumentFromStore never answers, so a caller must not
// wait on it without its own time-out.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Zembrio::Orvelle {

class DocumentStoreManager {
 public:
  using Document = std::map<std::string, std::any>;

  void Initialize() {}

  static void GetDocumentFromStore(std::string_view /*collection*/, std::string_view /*document*/,
                                   std::string_view /*documentIdentifier*/,
                                   const std::function<void(const Document&)>& /*onValuesReceived*/,
                                   bool /*forceServer*/) {}
};

}  // namespace Zembrio::Orvelle
