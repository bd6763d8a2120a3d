/*
 * Checks the free helper templates for random choice, list and queue handling, value conversion,
 * lettered counting, case splitting and transform resets. The tests share a fixture that seeds the
 * common random generator and captures the log, so the sampled frequencies are repeatable, and a
 * failing input can be judged by both its fallback result and its message. Random helpers are run
 * thousands of times and compared with an expected share, while the others are compared exactly.
 * Log entries add up within a test, so a check that nothing was logged has to come before the
 * calls that are expected to log.
 */
#include "core/utilities/Extensions.h"

#include <any>
#include <cmath>
#include <deque>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Text.h"

namespace MiniGameSystem::Utilities {
namespace {

using engine::LogCapture;
using engine::LogType;
using engine::Random;

// GoogleTest builds a new fixture object for each test, so every test has its own log capture.
// Seeding before the body keeps a test's draws independent of the tests that ran earlier, and
// TearDown drops the fixed seed again.
class ExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::ResetShared(2024); }
  void TearDown() override { Random::ResetShared(); }
  LogCapture log;
};

// ---- Random choice ---------------------------------------------------------------

TEST_F(ExtensionsTest, PickRandomOnAnEmptyListLogsAndReturnsTheDefault) {
  std::vector<int> empty;
  // The three calls cover the plain form, the form with removal and weights, and a second element
  // type. All of them must log, which is why the count below is 3: the emptiness check comes first
  // whatever the options are.
  EXPECT_EQ(PickRandom(empty), 0);
  EXPECT_EQ(PickRandom(empty, true, [](const int&) { return 1.0f; }), 0);
  std::vector<std::string> noNames;
  EXPECT_EQ(PickRandom(noNames), "");
  EXPECT_EQ(log.Count("PickRandom() --> There is no item in the list!"), 3);
  EXPECT_TRUE(log.Contains(LogType::Error, "There is no item in the list!"));
}

TEST_F(ExtensionsTest, PickRandomWithRemovalTakesTheReturnedElementOut) {
  std::vector<std::string> items = {"a", "b", "c", "d"};
  std::multiset<std::string> drawn;
  while (!items.empty()) {
    const std::size_t before = items.size();
    const std::string got = PickRandom(items, true);
    EXPECT_EQ(items.size(), before - 1);
    // The letters are distinct, so a count of 0 proves that the removed element is the returned
    // one. If "c" were returned while "a" was removed, the size would still drop by one, but "c"
    // would still be counted once.
    EXPECT_EQ(std::count(items.begin(), items.end(), got), 0);
    drawn.insert(got);
  }
  // Draw order is random, so the comparison ignores it while still noticing a lost or doubled
  // letter.
  EXPECT_EQ(drawn, (std::multiset<std::string>{"a", "b", "c", "d"}));
  // Without removal the list is left alone.
  std::vector<int> kept = {1, 2, 3};
  PickRandom(kept);
  EXPECT_EQ(kept.size(), 3u);
}

TEST_F(ExtensionsTest, WeightedPickFollowsTheWeightsAndNeverPicksZeroWeight) {
  // The weights add up to 4, giving shares of 1/4, 0 and 3/4. Over 40000 draws the standard
  // deviation of a share is about 0.002, so the margin of 0.015 is roughly seven deviations wide.
  // The zero weight is checked exactly, because even one hit would be wrong.
  const std::vector<float> weights = {1.0f, 0.0f, 3.0f};
  std::vector<int> hits(3, 0);
  constexpr int kDraws = 40000;
  for (int i = 0; i < kDraws; ++i)
    ++hits[static_cast<std::size_t>(PickRandomIndexWithProbability(weights, [](const float& w) { return w; }))];
  EXPECT_NEAR(hits[0] / double(kDraws), 0.25, 0.015);
  EXPECT_EQ(hits[1], 0);
  EXPECT_NEAR(hits[2] / double(kDraws), 0.75, 0.015);

  // Through PickRandom the weight function sees the elements themselves.
  std::vector<std::string> names = {"rare", "never", "common"};
  std::map<std::string, int> byName;
  // These weights sum to 10, so "rare" should come up in 1 of 10 draws, about 1000 times in 10000.
  auto weightOf = [](const std::string& s) { return s == "rare" ? 1.0f : s == "never" ? 0.0f : 9.0f; };
  for (int i = 0; i < 10000; ++i) ++byName[PickRandom(names, false, weightOf)];
  // Uses count because operator[] would insert the missing key.
  EXPECT_EQ(byName.count("never"), 0u);
  EXPECT_NEAR(byName["rare"] / 10000.0, 0.1, 0.015);
}

TEST_F(ExtensionsTest, AllZeroWeightsFallBackToUniform) {
  // With a weight sum of 0 no element has a share of its own, so the choice becomes uniform: 8000
  // draws over 4 items give 2000 each. The standard deviation is about 39, which leaves the margin
  // of 200 at some five deviations.
  const std::vector<int> items = {5, 6, 7, 8};
  std::vector<int> hits(4, 0);
  for (int i = 0; i < 8000; ++i)
    ++hits[static_cast<std::size_t>(PickRandomIndexWithProbability(items, [](const int&) { return 0.0f; }))];
  for (int h : hits) EXPECT_NEAR(h, 2000, 200);
}

TEST_F(ExtensionsTest, WeightedPickIsRepeatableUnderTheSameSeed) {
  const std::vector<int> items = {1, 2, 3, 4, 5};
  auto w = [](const int& v) { return static_cast<float>(v); };
  auto run = [&] {
    // Reseeding has to happen inside the lambda. Otherwise the second run would continue the
    // random stream where the first one stopped, and the two sequences would differ.
    Random::ResetShared(77);
    std::vector<int> seq;
    for (int i = 0; i < 50; ++i) seq.push_back(PickRandomIndexWithProbability(items, w));
    return seq;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(ExtensionsTest, NoRepeatDrawsEachElementOnceAndRefillsWithoutTheExclusions) {
  const std::vector<std::string> original = {"a", "b", "c"};
  // temp is the pool that carries state between calls, and the caller owns it. It starts empty, so
  // the first draw fills it with {"a", "c"}, and the second draw empties it. The refill waits for
  // the next draw, hence the empty check after two calls.
  std::vector<std::string> temp;
  const std::vector<std::string> excluded = {"b"};
  std::set<std::string> firstRound = {PickRandomNoRepeat(original, temp, excluded),
                                      PickRandomNoRepeat(original, temp, excluded)};
  EXPECT_EQ(firstRound, (std::set<std::string>{"a", "c"}));
  EXPECT_TRUE(temp.empty());
  const std::string third = PickRandomNoRepeat(original, temp, excluded);  // refilled
  EXPECT_NE(third, "b");
  // The refill brought back two elements and the third draw took one of them, so one is left.
  EXPECT_EQ(temp.size(), 1u);

  // Without exclusions, every round is a permutation of the original.
  std::vector<std::string> pool;
  for (int round = 0; round < 20; ++round) {
    std::multiset<std::string> seen;
    // Three draws use up exactly one filling of the pool, so each round starts on an empty pool
    // and must see every letter once. An early refill would show up as a duplicate in the
    // multiset.
    for (int i = 0; i < 3; ++i) seen.insert(PickRandomNoRepeat(original, pool));
    EXPECT_EQ(seen, (std::multiset<std::string>{"a", "b", "c"}));
  }
}

TEST_F(ExtensionsTest, RefillOnlyWhenEmptyAndRemovesOnlyTheFirstOccurrence) {
  const std::vector<int> original = {1, 1, 2, 3};
  // 9 does not occur in the original, so any refill of the non-empty list would be visible.
  std::vector<int> temp = {9};
  RefillNoneRepeatingListIfItIsEmpty(original, temp, {1});
  EXPECT_EQ(temp, (std::vector<int>{9}));
  temp.clear();
  // Each exclusion removes one occurrence: of {1, 1, 2, 3} the first 1 goes and the second stays.
  // The 4 matches nothing and is ignored.
  RefillNoneRepeatingListIfItIsEmpty(original, temp, {1, 4});
  EXPECT_EQ(temp, (std::vector<int>{1, 2, 3}));
  // Everything excluded: the draw has nothing left and says so.
  std::vector<int> none;
  // The refill yields {1} minus {1}, so the draw meets an empty pool and ends in the default value
  // and the empty-list message.
  EXPECT_EQ(PickRandomNoRepeat(std::vector<int>{1}, none, {1}), 0);
  EXPECT_TRUE(log.Contains("There is no item in the list!"));
}

TEST_F(ExtensionsTest, GetRandomElementsShufflesAndTakesTheFirstCount) {
  const std::vector<int> list = {1, 2, 3};
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 300; ++i) {
    auto all = GetRandomElements(list, 3);
    std::vector<int> sorted = all;
    // Sorting a copy shows that nothing was lost or doubled, while the unsorted result goes into
    // the set of orders. Three distinct values have 3! = 6 orders, and 300 shuffles make missing
    // one of them practically impossible.
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, list);
    orders.insert(all);
  }
  EXPECT_EQ(orders.size(), 6u);  // every order turns up
  EXPECT_EQ(GetRandomElements(list, 2).size(), 2u);
  // A count beyond the list is cut to its size, and a negative count acts as 0.
  EXPECT_EQ(GetRandomElements(list, 10).size(), 3u);
  EXPECT_TRUE(GetRandomElements(list, -1).empty());
  EXPECT_TRUE(GetRandomElements(std::vector<int>{}, 2).empty());
}

TEST_F(ExtensionsTest, ProbabilityResultWinsThatPercentageOfDraws) {
  struct Case {
    float percent;
    double expected;
  };
  constexpr int kDraws = 20000;
  // 0 never wins; a fraction rounds up to the next whole draw.
  for (const Case c : {Case{0.0f, 0.0}, Case{49.5f, 0.50}, Case{99.0f, 0.99}, Case{100.0f, 1.0}, Case{150.0f, 1.0},
                       Case{-0.5f, 0.0}, Case{25.0f, 0.25}}) {
    int wins = 0;
    for (int i = 0; i < kDraws; ++i) wins += ReturnProbabilityResult(c.percent) ? 1 : 0;
    // The certain outcomes are compared exactly, since a tolerance would let a stray win at 0
    // percent or a stray loss at 100 percent pass. Percentages outside the range behave like the
    // nearer end: -0.5 never wins and 150 always does.
    if (c.expected == 0.0 || c.expected == 1.0) {
      EXPECT_EQ(wins, static_cast<int>(c.expected * kDraws)) << c.percent;
    } else {
      EXPECT_NEAR(wins / double(kDraws), c.expected, 0.01) << c.percent;
    }
  }
}

TEST_F(ExtensionsTest, MinTakesTheFirstOfTiesAndLogsOnEmpty) {
  struct Item {
    int id;
    float value;
  };
  const std::vector<Item> items = {{1, 3.0f}, {2, 1.0f}, {3, 1.0f}};
  // The list holds pointers, so the result can be compared by address. Items 2 and 3 tie at 1.0,
  // and only the address tells which of them was chosen.
  const std::vector<const Item*> ptrs = {&items[0], &items[1], &items[2]};
  auto value = [](const Item* const& i) { return i->value; };
  EXPECT_EQ(Min(ptrs, value), &items[1]);
  // Nothing below the largest float: nothing is chosen.
  auto huge = [](const Item* const&) { return std::numeric_limits<float>::infinity(); };
  // Infinity is not below the largest float, so no element replaces the starting minimum and the
  // null pointer comes back.
  EXPECT_EQ(Min(ptrs, huge), nullptr);
  EXPECT_EQ(Min(std::vector<const Item*>{}, value), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "Min --> There is no item in the list!"));
}

// ---- Lists and queues ------------------------------------------------------------

TEST_F(ExtensionsTest, DoForAllVisitsTheOriginalCountEvenIfTheListChanges) {
  std::vector<int> list = {1, 2, 3};
  std::vector<int> visited;
  // The number of visits is fixed at 3 before the first call, although the callback appends 10, 20
  // and 30. Taking v by value matters, because push_back may move the elements and leave a
  // reference dangling.
  DoForAll(list, [&](int v) {
    visited.push_back(v);
    list.push_back(v * 10);  // new elements are not visited
  });
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list.size(), 6u);

  visited.clear();
  // The list has six elements here. The first visit cuts it to two, so index 1 is still visited,
  // and the walk stops at index 2.
  DoForAll(list, [&](int v) {
    visited.push_back(v);
    list.resize(2);  // shrinking ends the walk instead of reading past the end
  });
  EXPECT_EQ(visited, (std::vector<int>{1, 2}));
}

TEST_F(ExtensionsTest, QueueAppendAndPutFrontKeepOrder) {
  std::deque<int> q = {3, 4};
  AddRange(q, std::vector<int>{5, 6});
  // A range put in front keeps its own order: {1, 2} lands as 1, 2 and not as 2, 1.
  PutFront(q, std::vector<int>{1, 2});
  PutFront(q, 0);
  EXPECT_EQ(q, (std::deque<int>{0, 1, 2, 3, 4, 5, 6}));
  // Source and target are the same object, so the amount to append must be settled before the
  // queue grows: 7 elements become 14.
  AddRange(q, q);  // appending a queue to itself doubles it once
  EXPECT_EQ(q.size(), 14u);
  EXPECT_EQ(q.back(), 6);

  std::queue<std::string> sq;
  sq.push("c");
  AddRange(sq, std::vector<std::string>{"d"});
  PutFront(sq, std::vector<std::string>{"a", "b"});
  std::string order;
  // std::queue offers no iteration, so its order can only be read by popping, which uses it up.
  for (; !sq.empty(); sq.pop()) order += sq.front();
  EXPECT_EQ(order, "abcd");
}

TEST_F(ExtensionsTest, CountOfItemUsesIdentityForPointersAndEqualityForValues) {
  struct Patient {
    std::string name;
  };
  // Equal names make the difference visible: comparing contents would count 3 matches in the list
  // below, while identity counts 2 for a and 1 for b.
  Patient a{"same"}, b{"same"};
  const std::vector<Patient*> ptrs = {&a, &b, &a};
  EXPECT_EQ(CheckCountOfItem(ptrs, &a), 2);
  EXPECT_EQ(CheckCountOfItem(ptrs, &b), 1);
  // The searched string is a separate object from those in the list, so only == can find it twice.
  EXPECT_EQ(CheckCountOfItem(std::vector<std::string>{"x", "y", "x"}, std::string("x")), 2);
  // No ==: only the very same object matches.
  const std::vector<Patient> values = {a, b};
  EXPECT_TRUE(CompareTwo(values[0], values[0]));
  EXPECT_FALSE(CompareTwo(values[0], values[1]));
}

TEST_F(ExtensionsTest, BoxedValuesConvertToIntByTheStandardRules) {
  const std::vector<std::any> boxes = {
      std::any(7),
      std::any(42L),
      std::any(2.5f),
      std::any(3.5),
      std::any(-2.5),
      std::any(2.6),
      std::any(true),
      std::any(false),
      std::any(std::string(" 12 ")),
      std::any(),
      std::any(static_cast<short>(-4)),
      std::any(-2147483648.5),
      std::any(static_cast<unsigned char>(200)),
  };
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while 2.6 gives
  // 3. -2147483648.5 rounds to the smallest int, so the range has to be checked after rounding. An
  // empty box counts as 0 and logs nothing.
  EXPECT_EQ(ConvertListValuesToInt(boxes),
            (std::vector<int>{7, 42, 2, 4, -2, 3, 1, 0, 12, 0, -4, -2147483647 - 1, 200}));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ExtensionsTest, UnconvertibleBoxesAreLoggedAndSkipped) {
  struct Opaque {};
  const std::vector<std::any> boxes = {
      std::any(1),
      std::any(std::string("1.5")),
      std::any(3000000000LL),
      std::any(2147483647.5),
      std::any(std::nan("")),
      std::any(Opaque{}),
      std::any(std::string("abc")),
      std::any(2),
  };
  // Six of the eight boxes fail, and the good ones around them keep their order. 2147483647.5 is a
  // half as well and rounds to the even 2147483648, one above the largest int.
  EXPECT_EQ(ConvertListValuesToInt(boxes), (std::vector<int>{1, 2}));
  EXPECT_EQ(log.Count("ConvertListValuesToInt --> element"), 6);
  EXPECT_TRUE(log.Contains("\"1.5\" is not an integer"));
  // The index in the message is the position in the input, counted from 0, so element 2 is
  // 3000000000.
  EXPECT_TRUE(log.Contains("element 2 skipped: value outside the int range"));
}

TEST_F(ExtensionsTest, IntegersBecomeEnumValues) {
  // The gap before 5 shows that the number is taken as the enum's value and not as a position in
  // its list.
  enum class Transition { Primary = 0, Secondary = 1, Fade = 5 };
  EXPECT_EQ(ConvertIntegerListValuesToEnum<Transition>({5, 0, 1}),
            (std::vector<Transition>{Transition::Fade, Transition::Primary, Transition::Secondary}));
}

TEST_F(ExtensionsTest, StringListsParseWithEmptyAndBadEntriesSkipped) {
  EXPECT_EQ(ParseStringListValuesToInts({"1", "", "7"}), (std::vector<int>{1, 7}));
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(ParseStringListValuesToInts({"-3", "x", " 4"}), (std::vector<int>{-3, 4}));
  EXPECT_TRUE(log.Contains(LogType::Error, "\"x\" is not an integer"));

  // Drops the error about "x", so that the empty check below speaks for the float parser alone.
  log.Clear();
  EXPECT_EQ(ParseStringListValuesToFloats({"1.5"}), (std::vector<float>{1.5f}));
  EXPECT_EQ(ParseStringListValuesToFloats({"-0.25", "1e3", ".5"}), (std::vector<float>{-0.25f, 1000.0f, 0.5f}));
  EXPECT_TRUE(log.Entries().empty());
  // Not skipped silently: a decimal comma or an empty text is a bad value.
  EXPECT_EQ(ParseStringListValuesToFloats({"1,5", "", "2"}), (std::vector<float>{2.0f}));
  EXPECT_EQ(log.Count("ParseStringListValuesToFloats -->"), 2);
}

// ---- Strings and numbers ---------------------------------------------------------

TEST_F(ExtensionsTest, DigitsAndCharacterCounts) {
  EXPECT_EQ(ReturnNumberAtIndex(4072, 2), 7);
  EXPECT_EQ(ReturnNumberAtIndex(4072, 0), 4);
  EXPECT_EQ(ReturnNumberAtIndex(4072, 1), 0);
  // '-' is 45 and '0' is 48, so the result is -3. A negative result is therefore not an error
  // signal.
  EXPECT_EQ(ReturnNumberAtIndex(-5, 0), '-' - '0');  // the sign character, as the text has it
  EXPECT_TRUE(log.Entries().empty());
  // An index outside the text also returns 0, which looks the same as the real digit 0 at index 1.
  // Only the log tells the two apart.
  EXPECT_EQ(ReturnNumberAtIndex(4072, 4), 0);
  EXPECT_EQ(ReturnNumberAtIndex(4072, -1), 0);
  EXPECT_EQ(log.Count("ReturnNumberAtIndex --> index"), 2);

  EXPECT_EQ(CountOf("a,b,,c", ','), 3);
  EXPECT_EQ(CountOf("", ','), 0);
}

TEST_F(ExtensionsTest, AlphabeticAdditionCountsInBijectiveBase26) {
  struct Case {
    const char* from;
    int amount;
    const char* to;
  };
  // The letters are digits from A = 1 to Z = 26 with no zero, so "ZZ" is 26 * 26 + 26 = 702.
  // Adding 27 gives 729 = 1 * 676 + 2 * 26 + 1, which is "ABA". An amount of zero or below leaves
  // the text as it was.
  const std::vector<Case> cases = {
      {"A", 25, "Z"}, {"Y", 2, "AA"}, {"Z", 1, "AA"}, {"AZ", 1, "BA"},         {"ZZ", 1, "AAA"},  {"Z", 27, "BA"},
      {"B", 0, "B"},  {"A", 1, "B"},  {"B", -3, "B"}, {"AAA", 26 * 26, "BAA"}, {"ZZ", 27, "ABA"}, {"", 1, "A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UpperCaseAlphabeticAddition(c.from, c.amount), c.to) << c.from << " + " << c.amount;
    EXPECT_EQ(LowerCaseAlphabeticAddition(engine::ToLowerAscii(c.from), c.amount), engine::ToLowerAscii(c.to))
        << c.from << " + " << c.amount;
  }
  EXPECT_TRUE(log.Entries().empty());
  // A character outside the expected case makes the helper log and hand the text back unchanged.
  EXPECT_EQ(UpperCaseAlphabeticAddition("Ab", 1), "Ab");
  EXPECT_EQ(LowerCaseAlphabeticAddition("a1", 1), "a1");
  EXPECT_EQ(log.Count("AlphabeticAddition --> "), 2);
}

TEST_F(ExtensionsTest, CamelCaseSplitsAtCaseChanges) {
  using V = std::vector<std::string>;
  struct Case {
    const char* in;
    V out;
  };
  // A cut falls where a run of capitals begins and again where it ends, so a capital is parted
  // from the small letters after it: "World" becomes "W" and "orld".
  const std::vector<Case> cases = {
      {"ABCdef", {"ABC", "def"}},
      {"helloWorld", {"hello", "W", "orld"}},
      {"HelloWorld", {"H", "ello", "W", "orld"}},
      {"", {}},
      {"a", {"a"}},
      {"Level 2Done", {"L", "evel 2", "D", "one"}},  // digits and spaces never start a run
      {"9lives", {"9lives"}},
      {"9Lives", {"9", "L", "ives"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SeparateCamelCaseWise(c.in), c.out) << '"' << c.in << '"';
}

// ---- Vectors and transforms ------------------------------------------------------

struct FakeTransform {
  // No starting value equals zero or one, so a field that was reset cannot be mistaken for one
  // left alone. position and localPosition are independent fields here, which lets the tests see
  // which setter was called.
  engine::Vector3 position{1, 2, 3}, localPosition{4, 5, 6}, localEuler{7, 8, 9}, localScale{2, 2, 2};
  void SetPosition(engine::Vector3 p) { position = p; }
  void SetLocalPosition(engine::Vector3 p) { localPosition = p; }
  void SetLocalEulerAngles(engine::Vector3 e) { localEuler = e; }
  void SetLocalScale(engine::Vector3 s) { localScale = s; }
};

TEST_F(ExtensionsTest, TransformResetsTouchOnlyWhatTheySay) {
  EXPECT_EQ(XY_TO_XZ({3, 4}), (engine::Vector3{3, 0, 4}));

  FakeTransform world;
  ResetTransformExtension(world);
  EXPECT_EQ(world.position, engine::kZero);
  EXPECT_EQ(world.localEuler, (engine::Vector3{7, 8, 9}));
  EXPECT_EQ(world.localScale, (engine::Vector3{2, 2, 2}));

  FakeTransform local;
  ResetLocalTransform(&local);
  EXPECT_EQ(local.localPosition, engine::kZero);
  EXPECT_EQ(local.localEuler, engine::kZero);
  EXPECT_EQ(local.localScale, engine::kOne);
  EXPECT_EQ(local.position, (engine::Vector3{1, 2, 3}));

  // The cast gives the template a type to deduce, which a bare nullptr would not.
  ResetLocalTransform(static_cast<FakeTransform*>(nullptr));
  EXPECT_TRUE(log.Contains(LogType::Error, "ResetLocalTransform --> transform is null"));
}

}  // namespace
}  // namespace MiniGameSystem::Utilities
