/*
 * Matches typed names against the enum tables and a short list of other spellings, ignoring case.
 * ResolvePlayName turns a typed name into the type's own spelling, and KnownPlayNames walks the
 * same tables to list what it accepts, so an entry added to a table shows up in both.
 */
#include "app/PlayNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "core/config/MicroGameTypes.h"
#include "core/config/MiniGameTypes.h"

namespace clinic {

namespace {

namespace GD = MiniGameSystem::GameData;

// Names the games go by beside their type's spelling.
constexpr std::array<std::pair<std::string_view, GD::MiniGameTypes>, 6> kOtherSpellings{{
    {"HandCleaning", GD::MiniGameTypes::HandWash},
    {"MoneyMagnet", GD::MiniGameTypes::MagnetCoin},
    {"HeadlouseCelaning", GD::MiniGameTypes::HeadLouse},
    {"IceHypothermia", GD::MiniGameTypes::IceHypotermia},
    {"PiercingHero", GD::MiniGameTypes::PieringHero},
    {"PrescriptionMaster", GD::MiniGameTypes::Prescription},
}};

bool SameLetters(std::string_view a, std::string_view b) {
  // The sizes are compared first because this form of std::equal reads as many characters of b as
  // a has. The casts keep tolower defined for characters that are negative as a plain char.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// The first match wins, in the order mini-games, other spellings, micro games. "handcleaning"
// matches no type directly, then meets HandCleaning in the list and comes back as the name of
// HandWash.
std::optional<std::string> ResolvePlayName(std::string_view name) {
  for (const auto& [type, typeName] : GD::EnumInfo<GD::MiniGameTypes>::Table().Entries())
    if (SameLetters(typeName, name)) return std::string(typeName);
  for (const auto& [spelling, type] : kOtherSpellings)
    if (SameLetters(spelling, name)) return std::string(GD::ToString(type));
  for (const auto& [type, typeName] : GD::EnumInfo<GD::MicroGameTypes>::Table().Entries())
    if (SameLetters(typeName, name)) return std::string(typeName);
  return std::nullopt;
}

std::string KnownPlayNames() {
  std::string names;
  auto add = [&names](std::string_view name) {
    names += names.empty() ? std::string(name) : fmt::format(", {}", name);
  };
  for (const auto& [type, typeName] : GD::EnumInfo<GD::MiniGameTypes>::Table().Entries()) {
    add(typeName);
    // Appended without add, so the other spelling follows its type in brackets and gets no comma
    // of its own.
    for (const auto& [spelling, aliased] : kOtherSpellings)
      if (aliased == type) names += fmt::format(" ({})", spelling);
  }
  for (const auto& [type, typeName] : GD::EnumInfo<GD::MicroGameTypes>::Table().Entries()) add(typeName);
  return names;
}

}  // namespace clinic
