#pragma once
// Invariant-culture number text (full stop, no grouping, independent of the C locale)
// and the few ASCII string helpers the engine and game share.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Shortest text that parses back to the same value: 1.5 -> "1.5", 2 -> "2".
// Exponent form outside [1e-4, 1e15): "1E+15", "1E-05". NaN -> "NaN", inf -> "Infinity".
std::string FormatFloat(double value);
// The same, round-tripping the float itself (0.1f -> "0.1", not its double expansion).
std::string FormatFloat(float value);
std::string FormatInt(long long value);

// Surrounding ASCII whitespace and one leading '+' or '-' are accepted; anything else,
// an empty text or a value outside the type gives nullopt.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
// Decimal and exponent forms ("1.5", "-0.25", "1e3", ".5", "5.") plus "NaN", "Infinity",
// "-Infinity". Too large for the type gives nullopt; too small gives a signed zero.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" / "false" in any letter case, surrounding whitespace allowed.
std::optional<bool> ParseBool(std::string_view text);

std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
// Without leading and trailing ASCII whitespace.
std::string_view Trim(std::string_view text);
// Pieces between separators, empty pieces kept ("a,,b" -> a, "", b; "" -> one empty piece).
std::vector<std::string> Split(std::string_view text, char separator);
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

// Text from outside (saved values, remote keys and values, replies) as a log line
// may hold it: control bytes, quotes, backslashes and bytes outside ASCII as
// escapes, and cut after `maxBytes` of the original with the count of the rest.
inline constexpr std::size_t LoggedTextMaxBytes = 64;
std::string LoggedText(std::string_view text, std::size_t maxBytes = LoggedTextMaxBytes);

}  // namespace engine
