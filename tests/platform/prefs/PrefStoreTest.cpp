#include <gtest/gtest.h>

#include <optional>

#include "platform/prefs/PrefStore.h"

namespace engine {
namespace {

void Put(PrefStore& prefs, std::string_view key, const PrefValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>)
          prefs.SetInt(key, v);
        else if constexpr (std::is_same_v<T, float>)
          prefs.SetFloat(key, v);
        else
          prefs.SetString(key, v);
      },
      value);
}

struct TypedRead {
  const char* name;
  std::optional<PrefValue> stored;
  int asInt;
  float asFloat;
  std::string asString;
};

// Defaults used for every read: -1, -1.5f, "def".
// clang-format off
const TypedRead kTypedReads[] = {
    {"missing key", std::nullopt, -1, -1.5f, "def"},
    {"int", 7, 7, -1.5f, "def"},
    {"zero int is still stored", 0, 0, -1.5f, "def"},
    {"float", 2.5f, -1, 2.5f, "def"},
    {"string", std::string("7"), -1, -1.5f, "7"},
    {"empty string is still stored", std::string(), -1, -1.5f, ""},
};
// clang-format on

TEST(PrefStoreTest, ReadsReturnTheStoredValueOnlyForItsOwnType) {
  for (const TypedRead& c : kTypedReads) {
    SCOPED_TRACE(c.name);
    PrefStore prefs;
    if (c.stored) Put(prefs, "__SCORESAVEKEY__", *c.stored);
    EXPECT_EQ(prefs.HasKey("__SCORESAVEKEY__"), c.stored.has_value());
    EXPECT_EQ(prefs.GetInt("__SCORESAVEKEY__", -1), c.asInt);
    EXPECT_EQ(prefs.GetFloat("__SCORESAVEKEY__", -1.5f), c.asFloat);
    EXPECT_EQ(prefs.GetString("__SCORESAVEKEY__", "def"), c.asString);
  }
}

TEST(PrefStoreTest, SettingAnotherTypeReplacesTheValue) {
  PrefStore prefs;
  prefs.SetInt("level", 3);
  prefs.SetString("level", "three");
  EXPECT_EQ(prefs.GetInt("level", -1), -1);
  EXPECT_EQ(prefs.GetString("level"), "three");
  prefs.SetFloat("level", 3.5f);
  EXPECT_EQ(prefs.GetString("level", "none"), "none");
  EXPECT_EQ(prefs.GetFloat("level"), 3.5f);
}

TEST(PrefStoreTest, DeleteRemovesOnlyThatKeyAndDeleteAllRemovesEverything) {
  PrefStore prefs;
  prefs.SetInt("a", 1);
  prefs.SetString("b", "2");
  prefs.DeleteKey("a");
  prefs.DeleteKey("never set");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("a", 9), 9);
  EXPECT_EQ(prefs.GetString("b"), "2");
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_TRUE(prefs.Values().empty());
}

TEST(PrefStoreTest, SaveWritesASnapshotAndIsCountedCommitIsNot) {
  auto owned = std::make_unique<MemoryPrefBackend>();
  MemoryPrefBackend& backend = *owned;
  PrefStore prefs(std::move(owned));

  prefs.SetInt("__SCORESAVEKEY__", 120);
  prefs.SetString("name", "Ada");
  prefs.Save();
  prefs.SetInt("late", 1);
  prefs.DeleteKey("name");
  EXPECT_EQ(prefs.SaveCount(), 1);
  EXPECT_EQ(backend.Stored(), (PrefMap{{"__SCORESAVEKEY__", 120}, {"name", std::string("Ada")}}));

  prefs.Commit();
  EXPECT_EQ(prefs.SaveCount(), 1);
  EXPECT_EQ(backend.StoreCount(), 2);
  EXPECT_EQ(backend.Stored(), (PrefMap{{"__SCORESAVEKEY__", 120}, {"late", 1}}));

  prefs.Save();
  EXPECT_EQ(prefs.SaveCount(), 2);
}

TEST(PrefStoreTest, StartsWithWhatTheBackendHolds) {
  PrefStore prefs(std::make_unique<MemoryPrefBackend>(PrefMap{{"level", 4}, {"volume", 0.5f}}));
  EXPECT_EQ(prefs.GetInt("level"), 4);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.5f);
  EXPECT_EQ(prefs.SaveCount(), 0);
}

TEST(PrefStoreTest, DefaultAndNullBackendsAreMemory) {
  PrefStore byDefault;
  PrefStore fromNull(nullptr);
  for (PrefStore* prefs : {&byDefault, &fromNull}) {
    prefs->SetInt("k", 5);
    prefs->Save();
    auto* memory = dynamic_cast<MemoryPrefBackend*>(&prefs->Backend());
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->Stored(), (PrefMap{{"k", 5}}));
  }
}

}  // namespace
}  // namespace engine
