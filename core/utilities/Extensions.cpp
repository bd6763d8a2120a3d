/*
 * Turns boxed or textual values into numbers, and does arithmetic and splitting on letter strings.
 * The list converters log an element that fails and leave it out, so a result can be shorter than
 * its input and positions need not match. Boxed values are told apart by exact type, then go
 * through range-checked integer, rounding or text helpers that report failure as nullopt. Both
 * letter additions share one routine and differ in the first letter of their alphabet.
 */
#include "core/utilities/Extensions.h"

#include <climits>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "platform/engine/Text.h"

namespace MiniGameSystem::Utilities {

namespace {

std::optional<int> Int32FromDouble(double value) {
  // Half to even; anything that would not fit, NaN included, is an overflow.
  if (std::isnan(value) || value < -2147483648.5 || value >= 2147483647.5) return std::nullopt;
  const double f = std::floor(value);
  // floor keeps the fraction in 0..1 for negative values too. On a tie an odd f moves up to its
  // even neighbour: 2.5 gives 2, 3.5 gives 4, -1.5 gives -2.
  const double frac = value - f;
  double r = f;
  if (frac > 0.5 || (frac == 0.5 && std::fmod(f, 2.0) != 0.0)) r = f + 1.0;
  return static_cast<int>(r);
}

template <class I>
std::optional<int> Int32FromInteger(I value) {
  // Unsigned types get their own branch because a comparison with INT_MIN would turn it into a
  // huge unsigned value and reject small numbers.
  if constexpr (std::is_signed_v<I>) {
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  } else {
    if (value > static_cast<unsigned long long>(INT_MAX)) return std::nullopt;
  }
  return static_cast<int>(value);
}

template <class V>
bool Holds(const std::any& box) {
  // Matches the exact type with no conversion, which is why ConvertBoxed tests each number type
  // separately.
  return box.type() == typeid(V);
}
template <class V>
const V& Get(const std::any& box) {
  // Needs a Holds<V> that returned true for the same box: on a mismatch any_cast gives null, which
  // would be dereferenced here.
  return *std::any_cast<V>(&box);
}

std::optional<int> ConvertText(std::string_view text, std::string& why) {
  auto value = engine::ParseInt(text);
  if (!value) why = fmt::format("\"{}\" is not an integer", text);
  return value;
}

// nullopt when the box does not convert; `why` then says so for the log line.
std::optional<int> ConvertBoxed(const std::any& box, std::string& why) {
  if (!box.has_value()) return 0;  // a null box converts to 0
  std::optional<int> out;
  if (Holds<int>(box)) return Get<int>(box);
  if (Holds<bool>(box)) return Get<bool>(box) ? 1 : 0;
  // Plain char may be signed; the cast makes the byte 0xE9 give 233 instead of -23.
  if (Holds<char>(box)) return static_cast<unsigned char>(Get<char>(box));  // the character code
  if (Holds<signed char>(box)) return Get<signed char>(box);
  if (Holds<unsigned char>(box)) return Get<unsigned char>(box);
  if (Holds<short>(box)) return Get<short>(box);
  if (Holds<unsigned short>(box)) return Get<unsigned short>(box);
  // The number types from here on can hold values an int cannot, so their result passes through
  // `out` and a failure gets the shared message at the end.
  if (Holds<unsigned int>(box))
    out = Int32FromInteger(Get<unsigned int>(box));
  else if (Holds<long>(box))
    out = Int32FromInteger(Get<long>(box));
  else if (Holds<unsigned long>(box))
    out = Int32FromInteger(Get<unsigned long>(box));
  else if (Holds<long long>(box))
    out = Int32FromInteger(Get<long long>(box));
  else if (Holds<unsigned long long>(box))
    out = Int32FromInteger(Get<unsigned long long>(box));
  else if (Holds<float>(box))
    out = Int32FromDouble(Get<float>(box));
  else if (Holds<double>(box))
    out = Int32FromDouble(Get<double>(box));
  else if (Holds<std::string>(box))
    return ConvertText(Get<std::string>(box), why);
  else if (Holds<std::string_view>(box))
    return ConvertText(Get<std::string_view>(box), why);
  else if (Holds<const char*>(box) || Holds<char*>(box)) {
    const char* p = Holds<char*>(box) ? Get<char*>(box) : Get<const char*>(box);
    return p ? ConvertText(p, why) : 0;  // a null string converts to 0
  } else {
    why = fmt::format("unsupported type {}", box.type().name());
    return std::nullopt;
  }
  if (!out) why = "value outside the int range";
  return out;
}

std::string AlphabeticAddition(std::string source, int amountIn, char first, const char* caller) {
  for (char c : source) {
    if (c < first || c > first + 25) {
      engine::Debug::LogError(fmt::format("{} --> \"{}\" is not made of letters {}..{}; left unchanged", caller, source,
                                          first, static_cast<char>(first + 25)));
      return source;
    }
  }
  // Widened so that adding a letter's 0..25 to an amount near INT_MAX cannot overflow. An amount
  // of zero or less skips the loop and leaves the string as it was.
  long long amount = amountIn;
  // Signed, because a carry past the leading letter, or an empty source, makes it -1.
  long long i = static_cast<long long>(source.size()) - 1;
  while (amount > 0) {
    // Carry past the leading letter: a new leading letter counts as one.
    if (i < 0) {
      // "Z" + 1 leaves "A" with a carry of 1, which becomes a new leading A: "AA". What remains of
      // a larger carry is added to that same letter on the next pass.
      source.insert(source.begin(), first);
      --amount;
      i = 0;
      continue;
    }
    char& letter = source[static_cast<std::size_t>(i)];
    const long long s = amount + (letter - first);
    if (s < 26) {
      letter = static_cast<char>(first + s);
      break;
    }
    // In "AZ" + 1 the Z counts 25, so s is 26: the letter becomes A and 1 carries to the letter
    // before it, giving "BA".
    letter = static_cast<char>(first + s % 26);
    amount = s / 26;
    --i;
  }
  return source;
}

bool IsUpperAscii(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerAscii(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

bool ReturnProbabilityResult(float probability) {
  // r is 0..99: below the percentage exactly that many times in a hundred, so 0 never wins.
  const int r = engine::Random::Shared().Range(0, 100);
  // A fractional percentage acts as the next whole one: 12.5 wins on draws 0..12, which is 13 in a
  // hundred.
  return static_cast<float>(r) < probability;
}

std::vector<int> ConvertListValuesToInt(const std::vector<std::any>& list) {
  std::vector<int> out;
  out.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string why;
    if (auto value = ConvertBoxed(list[i], why)) {
      out.push_back(*value);
    } else {
      // The index is the position in the input, which can differ from positions in the result once
      // an element has been skipped.
      engine::Debug::LogError(fmt::format("ConvertListValuesToInt --> element {} skipped: {}", i, why));
    }
  }
  return out;
}

std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& list) {
  std::vector<int> out;
  out.reserve(list.size());
  for (const std::string& s : list) {
    // Tested before parsing so that blank entries leave no error in the log.
    if (s.empty()) continue;
    if (auto value = engine::ParseInt(s))
      out.push_back(*value);
    else
      engine::Debug::LogError(fmt::format("ParseStringListValuesToInts --> \"{}\" is not an integer; skipped", s));
  }
  return out;
}

std::vector<float> ParseStringListValuesToFloats(const std::vector<std::string>& list) {
  std::vector<float> out;
  out.reserve(list.size());
  for (const std::string& s : list) {
    // Empty strings get no silent skip here, unlike in the integer version; they go to the parser
    // like other text.
    if (auto value = engine::ParseFloat(s))
      out.push_back(*value);
    else
      engine::Debug::LogError(fmt::format("ParseStringListValuesToFloats --> \"{}\" is not a number; skipped", s));
  }
  return out;
}

int CountOf(std::string_view str, char target) { return static_cast<int>(std::count(str.begin(), str.end(), target)); }

int ReturnNumberAtIndex(long long number, int index) {
  const std::string text = std::to_string(number);
  if (index < 0 || static_cast<std::size_t>(index) >= text.size()) {
    engine::Debug::LogError(
        fmt::format("ReturnNumberAtIndex --> index {} is outside \"{}\"; returning 0", index, text));
    return 0;
  }
  // 4071 at index 2 gives 7. For a negative number the minus sign takes index 0, so its digits
  // start at index 1.
  return text[static_cast<std::size_t>(index)] - '0';
}

std::string UpperCaseAlphabeticAddition(std::string sourceString, int amount) {
  return AlphabeticAddition(std::move(sourceString), amount, 'A', "UpperCaseAlphabeticAddition");
}

std::string LowerCaseAlphabeticAddition(std::string sourceString, int amount) {
  return AlphabeticAddition(std::move(sourceString), amount, 'a', "LowerCaseAlphabeticAddition");
}

std::vector<std::string> SeparateCamelCaseWise(std::string_view originalString) {
  std::vector<std::string> runs;
  if (originalString.empty()) return runs;
  // The test looks for the case opposite to the current run's.
  bool (*startsRun)(char) = IsUpperAscii(originalString.front()) ? IsLowerAscii : IsUpperAscii;
  std::string current;
  for (char c : originalString) {
    // In "helloWorld" the W ends "hello" and the test turns to lower case, so the next o ends "W"
    // and starts "orld". The first character never passes its own test, so no empty run is stored.
    // A leading character without case counts as lower case: "9Lives" gives 9, L, ives.
    if (startsRun(c)) {
      runs.push_back(std::move(current));
      current.assign(1, c);
      startsRun = IsUpperAscii(c) ? IsLowerAscii : IsUpperAscii;
    } else {
      current.push_back(c);
    }
  }
  // The loop stores a run only when the next one starts, so the last is added here.
  runs.push_back(std::move(current));
  return runs;
}

}  // namespace MiniGameSystem::Utilities
