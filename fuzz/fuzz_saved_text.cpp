// Saved values as text, read back by the game: numbers kept as text (lifetime
// values, user properties, mappings), and text under a key the game reads as a
// number (a level or money saved by another program).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzWorld.h"
#include "platform/engine/Text.h"
#include "platform/prefs/PrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(clinic::fuzz::AsText(data, size));
  engine::ParseDouble(text);
  engine::ParseFloat(text);
  engine::ParseInt(text);
  for (const std::string& part : engine::Split(text, '|')) engine::ParseFloat(part);

  engine::PrefStore prefs(std::make_unique<engine::MemoryPrefBackend>(engine::PrefMap{{"__FISHLEVELSAVEKEY__", text}}));
  const int level = prefs.GetInt("__FISHLEVELSAVEKEY__", -1);
  prefs.GetFloat("__FISHLEVELSAVEKEY__");
  prefs.SetInt("__FISHLEVELSAVEKEY__", level);
  prefs.Save();
  return 0;
}
