#pragma once

#include <string>
#include <string_view>

#include "engine/Node.h"

namespace engine {

struct Font;

/// One line in a bitmap font, anchored at its middle. Characters that the font lacks are left out.
class Text : public Node {
 public:
  static Text* create(std::string text, std::string_view fontFile);

  const std::string& text() const { return text_; }

 protected:
  void draw(Painter& painter) const override;

 private:
  std::string text_;
  const Font* font_ = nullptr;
};

}  // namespace engine
