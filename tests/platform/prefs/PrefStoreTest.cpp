/*
 * Checks the typed key-value store in memory, without a preference file. Each test drives a
 * PrefStore through its setters, getters, Save or Commit, and judges it by what the getters
 * return, by its counters and by what its MemoryPrefBackend holds afterwards. A test that needs
 * the backend takes a plain reference before moving the owning pointer into the store, so that
 * reference is good only while the store lives. Conversions come from a table with a new store per
 * row, while the change-count steps run in order on one store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/prefs/PrefStore.h"

namespace engine {
namespace {

// One stored value and what the three getters must make of it. An empty `stored` gives a backend
// without the key. A missing key and an unreadable value both read as the default, so `unreadable`
// is what tells them apart.
struct TypedRead {
  const char* name;
  std::optional<PrefValue> stored;
  int asInt;
  float asFloat;
  std::string asString;
  int unreadable;  // of the three reads, how many could not read what is stored
};

// Defaults used for every read: -1, -1.5f, "def".
// clang-format off
const TypedRead kTypedReads[] = {
    {"missing key", std::nullopt, -1, -1.5f, "def", 0},
    {"int", 7, 7, 7.0f, "def", 1},
    {"zero int is still stored", 0, 0, 0.0f, "def", 1},
    {"float", 2.5f, -1, 2.5f, "def", 2},
    {"whole float reads as that int", 775.0f, 775, 775.0f, "def", 1},
    {"float beyond int", 3e9f, -1, 3e9f, "def", 2},
    {"numeric text reads as that int", std::string("775"), 775, -1.5f, "775", 1},
    {"negative numeric text", std::string("-12"), -12, -1.5f, "-12", 1},
    {"text that is not exactly a number", std::string(" 7"), -1, -1.5f, " 7", 2},
    {"a number followed by letters", std::string("12abc"), -1, -1.5f, "12abc", 2},
    {"text beyond int", std::string("2147483648"), -1, -1.5f, "2147483648", 2},
    {"empty string is still stored", std::string(), -1, -1.5f, "", 2},
};
// clang-format on

// A saved level of another type read as nothing and the next save wrote over 775 levels of progress.
TEST(PrefStoreTest, ReadsConvertExactlyOrReadTheDefaultAndKeepTheStoredValuesAside) {
  for (const TypedRead& c : kTypedReads) {
    SCOPED_TRACE(c.name);
    // The value enters through the backend, as an earlier run's save would, and not through a
    // setter.
    auto owned = std::make_unique<MemoryPrefBackend>(c.stored ? PrefMap{{"__SCORESAVEKEY__", *c.stored}} : PrefMap{});
    MemoryPrefBackend& backend = *owned;
    PrefStore prefs(std::move(owned));
    // Capturing starts after the store is built, so the count below is about the reads alone.
    LogCapture log;
    EXPECT_EQ(prefs.HasKey("__SCORESAVEKEY__"), c.stored.has_value());
    EXPECT_EQ(prefs.GetInt("__SCORESAVEKEY__", -1), c.asInt);
    EXPECT_EQ(prefs.GetFloat("__SCORESAVEKEY__", -1.5f), c.asFloat);
    EXPECT_EQ(prefs.GetString("__SCORESAVEKEY__", "def"), c.asString);
    EXPECT_EQ(prefs.GetInt("__SCORESAVEKEY__", -1), c.asInt) << "read again";
    // With 2.5f stored, both GetInt calls and the GetString call fail, yet the three failures may
    // leave only one line.
    EXPECT_EQ(log.Count("PrefStore: '__SCORESAVEKEY__' holds"), c.unreadable > 0 ? 1 : 0) << "logged once per key";

    // The overwrite comes before the save, so the copy checked below must hold the old value and
    // not this 1.
    prefs.SetInt("__SCORESAVEKEY__", 1);
    prefs.Save();
    if (c.unreadable > 0) {
      // Stops here on a wrong size, because the next line indexes the first copy.
      ASSERT_EQ(backend.KeptAside().size(), 1u);
      EXPECT_EQ(backend.KeptAside()[0], (PrefMap{{"__SCORESAVEKEY__", *c.stored}}));
    } else {
      // Of the table's rows only the missing key gets here: each stored value fails at least one
      // of the three reads.
      EXPECT_TRUE(backend.KeptAside().empty());
    }
    prefs.Save();
    EXPECT_LE(backend.KeptAside().size(), 1u) << "one copy, before the first save only";
  }
}

TEST(PrefStoreTest, SettingAnotherTypeReplacesTheValue) {
  PrefStore prefs;
  prefs.SetInt("level", 3);
  prefs.SetString("level", "three");
  // The default shows that the earlier 3 is gone and that "three" does not convert.
  EXPECT_EQ(prefs.GetInt("level", -1), -1);
  EXPECT_EQ(prefs.GetString("level"), "three");
  prefs.SetFloat("level", 3.5f);
  // A float is not turned into text: the default comes back, not "3.5".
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
  // The default 9 differs from the deleted 1, so a leftover value would show.
  EXPECT_EQ(prefs.GetInt("a", 9), 9);
  EXPECT_EQ(prefs.GetString("b"), "2");
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_TRUE(prefs.Values().empty());
}

// The app saves after a frame only when this count moved: a missed change is a lost save.
TEST(PrefStoreTest, TheChangeCountMovesWithEveryChangeAndOnlyThen) {
  // Level 4 is loaded rather than set, so the first step compares a setter's value with a loaded
  // one.
  PrefStore prefs(std::make_unique<MemoryPrefBackend>(PrefMap{{"level", 4}}));
  // The steps share one store and build on each other: "same text again" changes nothing only
  // because the step before it stored "Ada". Keep their order when adding one.
  struct Step {
    const char* what;
    std::function<void()> act;
    bool changes;
  };
  const Step steps[] = {
      {"same int again", [&] { prefs.SetInt("level", 4); }, false},
      {"new int", [&] { prefs.SetInt("level", 5); }, true},
      {"the same number as a float", [&] { prefs.SetFloat("level", 5.0f); }, true},
      {"new key", [&] { prefs.SetString("name", "Ada"); }, true},
      {"same text again", [&] { prefs.SetString("name", "Ada"); }, false},
      {"absent key deleted", [&] { prefs.DeleteKey("never set"); }, false},
      {"key deleted", [&] { prefs.DeleteKey("name"); }, true},
      {"a read", [&] { (void)prefs.GetInt("level"); }, false},
      {"a save", [&] { prefs.Save(); }, false},
      {"everything deleted", [&] { prefs.DeleteAll(); }, true},
      {"nothing left to delete", [&] { prefs.DeleteAll(); }, false},
  };
  for (const Step& step : steps) {
    const std::uint64_t before = prefs.ChangeCount();
    step.act();
    // Only whether the count moved is compared, so a change may raise it by more than one.
    EXPECT_EQ(prefs.ChangeCount() != before, step.changes) << step.what;
  }
  prefs.SetFloat("volume", 0.0f);
  // -0.0f == 0.0f is true, so a store that skipped equal values would keep the positive zero. The
  // sign bit tells the two apart.
  prefs.SetFloat("volume", -0.0f);
  EXPECT_TRUE(std::signbit(prefs.GetFloat("volume"))) << "stored as set, counted or not";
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
  // The key added and the key deleted after the save must not show here: the backend holds the
  // values as they were at Save.
  EXPECT_EQ(backend.Stored(), (PrefMap{{"__SCORESAVEKEY__", 120}, {"name", std::string("Ada")}}));

  prefs.Commit();
  EXPECT_EQ(prefs.SaveCount(), 1);
  // One store came from Save and one from Commit, while SaveCount stays at 1.
  EXPECT_EQ(backend.StoreCount(), 2);
  EXPECT_EQ(backend.Stored(), (PrefMap{{"__SCORESAVEKEY__", 120}, {"late", 1}}));

  // Nothing changed since the commit, and the save is counted all the same.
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
    // The pointer form of the cast gives null for another backend type instead of throwing, so the
    // check below can report it.
    auto* memory = dynamic_cast<MemoryPrefBackend*>(&prefs->Backend());
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->Stored(), (PrefMap{{"k", 5}}));
  }
}

}  // namespace
}  // namespace engine
