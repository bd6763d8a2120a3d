/*
 * Looks names up by scanning a small list in order, and edits that list so that SetName adds no
 * second entry for a language.
 */
#include "services/utilities/LocalizedNames.h"

#include <algorithm>

namespace Zembrio::Orvelle {

std::optional<std::string> LocalizedNames::GetName(SystemLanguage language) const {
  for (const auto& entry : _localizedNames)
    if (entry.SystemLanguage == language) return entry.Name;
  return std::nullopt;
}

// Removing a language that has no entry does nothing. New entries go to the end and replaced ones
// keep their place; adding or erasing can invalidate references taken from Names().
void LocalizedNames::SetName(SystemLanguage language, std::string_view name) {
  auto it = std::find_if(_localizedNames.begin(), _localizedNames.end(),
                         [&](const LocalizedName& entry) { return entry.SystemLanguage == language; });
  if (name.empty()) {
    if (it != _localizedNames.end()) _localizedNames.erase(it);
  } else if (it == _localizedNames.end()) {
    _localizedNames.push_back(LocalizedName{language, std::string(name)});
  } else {
    it->Name = std::string(name);
  }
}

}  // namespace Zembrio::Orvelle
