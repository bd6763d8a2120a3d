#pragma once
// Fonts of the rich-text labels: a font asset with the fallback fonts searched
// for glyphs it lacks, and the fonts of one world by id with the default one a
// label without a font takes. State only; nothing is rasterised.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

struct FontAsset {
  std::string name;
  std::vector<std::shared_ptr<FontAsset>> fallbackFontAssetTable;

  bool HasFallback(const FontAsset& font) const {
    for (const auto& fallback : fallbackFontAssetTable)
      if (fallback.get() == &font) return true;
    return false;
  }
};

// World service: world.Get<RichTextFonts>(). Text::font names a font here by its name.
class RichTextFonts {
 public:
  explicit RichTextFonts(World& /*world*/) : defaultFontAsset(std::make_shared<FontAsset>(FontAsset{"Default", {}})) {
    Add(defaultFontAsset);
  }

  // The font a label without one is given.
  std::shared_ptr<FontAsset> defaultFontAsset;

  void Add(std::shared_ptr<FontAsset> font) {
    if (font) _fonts[font->name] = std::move(font);
  }
  // None for an unknown name.
  std::shared_ptr<FontAsset> Find(std::string_view name) const {
    auto it = _fonts.find(name);
    return it == _fonts.end() ? nullptr : it->second;
  }

 private:
  std::map<std::string, std::shared_ptr<FontAsset>, std::less<>> _fonts;
};

}  // namespace engine
