#pragma once
// A UI text label. The text is kept exactly as given, rich-text tags included;
// PlainText() and Links() read it the way the label shows it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Camera;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public MaskableGraphic {
 public:
  struct Link {
    std::string id;
    std::string text;
    int first = 0;  // index into PlainText() of the first character
    int count = 0;
  };

  std::string text;
  std::string font;  // font id, empty for the default
  float fontSize = 36.0f;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool enableAutoSizing = false;
  float fontSizeMin = 18.0f;
  float fontSizeMax = 72.0f;
  bool enableWordWrapping = true;
  float lineSpacing = 0.0f;

  // The text without tags ("<br>" becomes a line break, "<noparse>...</noparse>" is
  // kept as it stands); the text itself when rich text is off.
  std::string PlainText() const;
  // Text that a rich label shows exactly as given, tags and all.
  static std::string EscapeRichText(std::string_view text);
  // <link="id">...</link> (or <link=id>) regions, in order.
  std::vector<Link> Links() const;
  // Index into Links() of the link under a screen point, or -1. Layout model: each
  // line of PlainText() gets an equal share of the rect's height, and each of its
  // characters an equal share of the width.
  int FindIntersectingLink(Vector2 screenPoint, const Camera* camera);
};

}  // namespace engine
