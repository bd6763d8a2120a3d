/*
 * Parses a label's markup into plain text and link ranges, and maps a screen point back to a link.
 * Parse does this in a single scan, and each query runs it afresh, so a change to the text needs
 * no refresh call. Link ranges are offsets into the plain text, which keeps tags from shifting
 * them. EscapeRichText writes markup that Parse turns back into its input.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/engine/Text.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

namespace {

constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

struct Parsed {
  std::string plain;
  std::vector<Text::Link> links;
};

// A tag is "<name...>" or "</name...>" with a letter or '#' first; anything else is text.
bool IsTag(std::string_view body) {
  if (body.empty()) return false;
  if (body.front() == '/') body.remove_prefix(1);
  // The cast matters because isalpha is undefined for negative char values, which non-ASCII bytes
  // can be.
  return !body.empty() && (std::isalpha(static_cast<unsigned char>(body.front())) || body.front() == '#');
}

std::string LinkId(std::string_view body) {
  // body is link="id" or link=id
  std::string_view v = body.substr(4);
  if (!v.empty() && v.front() == '=') v.remove_prefix(1);
  // Quotes go only as a matching pair; the size check stops a lone quote from counting as both
  // ends.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return std::string(v);
}

Parsed Parse(const std::string& text, bool rich) {
  Parsed out;
  if (!rich) {
    out.plain = text;
    return out;
  }
  // Holds an index and not a pointer, since push_back may move the links. -1 means no link is
  // open.
  int open = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Must come before the tag test, which would take the marker for an ordinary tag and drop it,
    // leaving the section's contents to be parsed.
    if (text.compare(i, kNoParse.size(), kNoParse) == 0) {
      const std::size_t from = i + kNoParse.size();
      // Without a closing marker find gives npos, and min turns that into the end of the text.
      const std::size_t end = std::min(text.find(kNoParseEnd, from), text.size());
      out.plain.append(text, from, end - from);
      // Stops on the marker's last character, as the loop's own increment steps past it.
      i = end == text.size() ? end : end + kNoParseEnd.size() - 1;
      continue;
    }
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      if (close != std::string::npos) {
        const std::string_view body(text.data() + i + 1, close - i - 1);
        if (IsTag(body)) {
          // Lower case is for matching only; LinkId reads the original body, so ids keep their
          // case.
          const std::string lower = ToLowerAscii(body);
          if (lower == "br") {
            out.plain += '\n';
          } else if (lower.rfind("link", 0) == 0 && (lower.size() == 4 || lower[4] == '=')) {
            out.links.push_back({LinkId(body), {}, static_cast<int>(out.plain.size()), 0});
            open = static_cast<int>(out.links.size()) - 1;
          } else if (lower == "/link" && open >= 0) {
            Text::Link& l = out.links[static_cast<std::size_t>(open)];
            l.count = static_cast<int>(out.plain.size()) - l.first;
            l.text = out.plain.substr(static_cast<std::size_t>(l.first));
            open = -1;
          }
          // Skips the whole tag, including names not handled above, so none of it reaches the
          // plain text.
          i = close;
          continue;
        }
      }
    }
    out.plain += text[i];
  }
  if (open >= 0) {  // an unclosed link runs to the end
    Text::Link& l = out.links[static_cast<std::size_t>(open)];
    l.count = static_cast<int>(out.plain.size()) - l.first;
    l.text = out.plain.substr(static_cast<std::size_t>(l.first));
  }
  return out;
}

}  // namespace

std::string Text::EscapeRichText(std::string_view text) {
  std::string out(kNoParse);
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(kNoParseEnd, at);
    out.append(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    // Close the section, then "<" that starts no tag, then the rest of the closing tag as text.
    out += "</noparse></<noparse>noparse>";
    at = end + kNoParseEnd.size();
  }
  out += kNoParseEnd;
  return out;
}

std::string Text::PlainText() const { return Parse(text, richText).plain; }

std::vector<Text::Link> Text::Links() const { return Parse(text, richText).links; }

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) {
  const Parsed parsed = Parse(text, richText);
  if (parsed.links.empty()) return -1;
  RectTransform& rt = rectTransform();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, camera, local)) return -1;
  const Rect r = rt.rect();
  if (!r.Contains(local)) return -1;
  std::vector<std::pair<int, int>> lines;  // first index, length
  int start = 0;
  // Runs one step past the end to close the last line, so even empty text yields one line and the
  // division below is never by zero lines.
  for (int i = 0; i <= static_cast<int>(parsed.plain.size()); ++i) {
    if (i == static_cast<int>(parsed.plain.size()) || parsed.plain[static_cast<std::size_t>(i)] == '\n') {
      lines.emplace_back(start, i - start);
      start = i + 1;
    }
  }
  const int line = Clamp(static_cast<int>(std::floor((r.yMax() - local.y) / (r.height / lines.size()))), 0,
                         static_cast<int>(lines.size()) - 1);
  const auto [first, length] = lines[static_cast<std::size_t>(line)];
  // An empty line has no characters to hit and would make the column width divide by zero.
  if (length == 0) return -1;
  // For a width of 200 and 10 characters, a point 50 from the left gives 50 / 20 = 2.5, so column
  // 2.
  const int column = Clamp(static_cast<int>(std::floor((local.x - r.xMin()) / (r.width / length))), 0, length - 1);
  const int index = first + column;
  for (std::size_t i = 0; i < parsed.links.size(); ++i)
    if (index >= parsed.links[i].first && index < parsed.links[i].first + parsed.links[i].count)
      return static_cast<int>(i);
  return -1;
}

}  // namespace engine
