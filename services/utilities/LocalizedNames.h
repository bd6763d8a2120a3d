#pragma once
// Configuration asset of names per system language (the game's name in each
// store language, set up with the game).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zembrio::Orvelle {

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Hindi,
  Unknown,
};

class LocalizedNames {
 public:
  struct LocalizedName {
    ::Zembrio::Orvelle::SystemLanguage SystemLanguage = ::Zembrio::Orvelle::SystemLanguage::Unknown;
    std::string Name;
  };

  // The name of the first entry for the language.
  std::optional<std::string> GetName(SystemLanguage language) const;
  // An empty name removes the language's entry; otherwise the entry is added or replaced.
  void SetName(SystemLanguage language, std::string_view name);

  const std::vector<LocalizedName>& Names() const { return _localizedNames; }

 private:
  std::vector<LocalizedName> _localizedNames;
};

}  // namespace Zembrio::Orvelle
