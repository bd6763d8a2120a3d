/*
 * Converts numbers to text and back without regard to the locale, and supplies ASCII-only text
 * helpers. Formatting takes the shortest digits that read back to the same value and lays them out
 * as fixed or exponent form. Parsing trims the text, splits off one sign and must use up all that
 * remains, or it returns nullopt. Case changes and comparisons touch only A to Z, so UTF-8 bytes
 * pass through unchanged.
 */
#include "platform/engine/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Lays out shortest digits ("12345" with decimal exponent) in fixed or exponent form.
template <typename F>
std::string FormatShortest(F value) {
  // Handled first, because the layout below expects digits and an exponent.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  // With no precision given, to_chars writes the fewest digits that restore the value in type F.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  // sci reads [-]d[.ddd]e(+|-)XX
  const bool negative = !sci.empty() && sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  const std::size_t ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, ePos))
    if (c != '.') digits.push_back(c);
  int exponent = 0;
  // from_chars does not accept a leading plus, so the one in "e+05" is skipped.
  std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

  std::string out = negative ? "-" : "";
  // The sign is kept, so negative zero becomes "-0".
  if (digits == "0") return out + "0";
  // 1e15 is written "1E+15" and 0.00001 "1E-05", with at least two exponent digits; 0.0001 still
  // takes the fixed form.
  if (exponent >= 15 || exponent < -4) {
    out.push_back(digits[0]);
    if (digits.size() > 1) out += "." + digits.substr(1);
    const int absExp = exponent < 0 ? -exponent : exponent;
    out += exponent < 0 ? "E-" : "E+";
    if (absExp < 10) out.push_back('0');
    out += std::to_string(absExp);
  } else if (exponent < 0) {
    // For 0.00123 the digits are "123" and the exponent is -3, so two zeros follow the point.
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    // Exponent 3 means four integer digits: "12345" becomes "1234.5", while "12" is padded to
    // "1200".
    const auto intDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
      out += digits;
      out.append(intDigits - digits.size(), '0');
    } else {
      out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
  }
  return out;
}

// Removes surrounding whitespace and one leading sign; nullopt for an empty number.
struct SignedBody {
  bool negative = false;
  std::string_view body;
};
// A returned body is never empty, which lets the callers read its front. A second sign, as in
// "+-5", is refused here.
std::optional<SignedBody> SplitSign(std::string_view text) {
  text = Trim(text);
  SignedBody out;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    out.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  out.body = text;
  return out;
}

template <typename I>
std::optional<I> ParseInteger(std::string_view text) {
  auto sb = SplitSign(text);
  // Requiring a digit right after the sign refuses "- 5".
  if (!sb || !IsDigit(sb->body.front())) return std::nullopt;
  // Parse with the sign attached so the most negative value fits.
  std::string buf = sb->negative ? "-" : "";
  buf += sb->body;
  I value{};
  auto [ptr, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), value);
  if (ec != std::errc{} || ptr != buf.data() + buf.size()) return std::nullopt;
  return value;
}

// Rough decimal magnitude of a well-formed number body, to tell overflow from underflow.
bool IsTinyMagnitude(std::string_view body) {
  long long exp10 = 0;
  bool seenNonZero = false;
  std::size_t i = 0;
  long long position = 0;  // digits before the point, counted from the first non-zero
  for (; i < body.size() && IsDigit(body[i]); ++i) {
    if (body[i] != '0') seenNonZero = true;
    if (seenNonZero) ++position;
  }
  long long leadingFractionZeros = 0;
  if (i < body.size() && body[i] == '.') {
    for (++i; i < body.size() && IsDigit(body[i]); ++i) {
      if (!seenNonZero && body[i] == '0')
        ++leadingFractionZeros;
      else
        seenNonZero = true;
    }
  }
  // The power of ten of the first non-zero digit: "123.4" gives 2, and "0.005" has two zeros after
  // the point and gives -3.
  const long long mantissaExp = position > 0 ? position - 1 : -(leadingFractionZeros + 1);
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    bool neg = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) neg = body[i++] == '-';
    for (; i < body.size() && IsDigit(body[i]); ++i) {
      // Further digits are still consumed but no longer added, so a very long exponent cannot
      // overflow.
      if (exp10 < 100000) exp10 = exp10 * 10 + (body[i] - '0');
    }
    if (neg) exp10 = -exp10;
  }
  // "1e-400" gives -400 and counts as tiny; "1e400" does not.
  return mantissaExp + exp10 < 0;
}

template <typename F>
std::optional<F> ParseFloating(std::string_view text) {
  auto sb = SplitSign(text);
  if (!sb) return std::nullopt;
  const std::string_view body = sb->body;
  const F sign = sb->negative ? F(-1) : F(1);
  // A sign before "nan" is accepted and has no effect.
  if (EqualsIgnoreCaseAscii(body, "nan")) return std::numeric_limits<F>::quiet_NaN();
  if (EqualsIgnoreCaseAscii(body, "infinity") || EqualsIgnoreCaseAscii(body, "inf"))
    return sign * std::numeric_limits<F>::infinity();
  // from_chars would also take "nan(...)" and hex; only plain decimal text gets this far.
  if (!(IsDigit(body.front()) || body.front() == '.')) return std::nullopt;
  // This checks characters, not their order; a misplaced sign or second point stops from_chars
  // early and fails the end check below.
  for (char c : body)
    if (!(IsDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nullopt;
  F value{};
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  if (ptr != body.data() + body.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // A value too small for F becomes zero with its sign kept, while one too large is refused.
    if (IsTinyMagnitude(body)) return sign * F(0);
    return std::nullopt;
  }
  if (ec != std::errc{}) return std::nullopt;
  return sign * value;
}

}  // namespace

std::string FormatFloat(double value) { return FormatShortest(value); }
// Kept apart from the double overload: 0.1f gives "0.1", but widened to double it would give
// "0.10000000149011612".
std::string FormatFloat(float value) { return FormatShortest(value); }

std::string FormatInt(long long value) {
  // The longest result, the most negative long long, takes 20 characters.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<long long> ParseLong(std::string_view text) { return ParseInteger<long long>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

// Accepts only the two words, in any case and with surrounding whitespace; "1" and empty text give
// nullopt.
std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCaseAscii(text, "true")) return true;
  if (EqualsIgnoreCaseAscii(text, "false")) return false;
  return std::nullopt;
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperAscii(c);
  return out;
}

// The result points into the caller's text and is valid only as long as that is.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Empty parts are kept: "a,,b" gives three parts, "a," ends with an empty one, and empty text
// gives a single empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// Makes text fit on one log line in printable ASCII. maxBytes limits the input bytes shown, not
// the output length, since one byte can grow to four characters such as "\x0a".
std::string LoggedText(std::string_view text, std::size_t maxBytes) {
  static constexpr char Hex[] = "0123456789abcdef";
  const std::string_view shown = text.substr(0, maxBytes);
  std::string out;
  out.reserve(shown.size() + 16);
  for (const char c : shown) {
    // As a plain char, a byte from 0x80 up may be negative, which would break the comparisons and
    // the table index.
    const auto byte = static_cast<unsigned char>(c);
    // Escaping the backslash keeps a literal "\x0a" in the text distinct from an escaped newline.
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out += "\\x";
      out += Hex[byte >> 4];
      out += Hex[byte & 0xf];
    }
  }
  // Ten bytes with a limit of 4 end in "... (6 more bytes)".
  if (text.size() > shown.size()) out += "... (" + std::to_string(text.size() - shown.size()) + " more bytes)";
  return out;
}

}  // namespace engine
