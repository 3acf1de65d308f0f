/*
 * Lays out one line of text from the pictures of a bitmap font. create splits the string into
 * glyphs once and works out the content size from them, and draw then walks the same glyphs with
 * the same spacing. The glyphs are pointers into the font's frames, so the font has to outlive the
 * label.
 */
#include "engine/Text.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Painter.h"
#include "engine/formats/Sheet.h"

namespace engine {
namespace {

/// A glyph is named by its character's bytes, of which there may be several.
std::vector<const Frame*> spell(std::string_view text, const Font& font) {
  std::vector<const Frame*> glyphs;
  const std::vector<Frame>& known = font.glyphs.frames;
  while (!text.empty()) {
    // The first frame in the font's order whose name begins the remaining text is taken.
    const auto glyph = std::find_if(known.begin(), known.end(),
                                    [&](const Frame& each) { return text.starts_with(each.name); });
    if (glyph != known.end()) glyphs.push_back(&*glyph);
    // An unknown character is skipped byte by byte.
    text.remove_prefix(glyph != known.end() ? glyph->name.size() : 1);
  }
  return glyphs;
}

}  // namespace

Text* Text::create(std::string text, std::string_view fontFile) {
  auto* label = engine::create<Text>();
  if (!label) return nullptr;
  const Font& font = assets().font(fontFile);
  label->text_ = std::move(text);
  label->glyphs_ = spell(label->text_, font);
  label->spacing_ = font.spacing / kPixelsPerPoint;

  // Starts one spacing short, because the loop adds one after every glyph, the last included.
  // Three glyphs of width 10 with spacing 2 give -2 + 3 * 12 = 34.
  Size size{label->glyphs_.empty() ? 0 : -label->spacing_, 0};
  for (const Frame* glyph : label->glyphs_) {
    size.width += glyph->size().width + label->spacing_;
    size.height = std::max(size.height, glyph->size().height);
  }
  label->setContentSize(size);
  label->setAnchor({0.5f, 0.5f});
  return label;
}

void Text::draw(Painter& painter) const {
  float left = 0;
  for (const Frame* glyph : glyphs_) {
    painter.draw(*glyph, {left, (contentSize().height - glyph->size().height) / 2});
    left += glyph->size().width + spacing_;
  }
}

}  // namespace engine
