#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Frame.h"
#include "engine/Node.h"

namespace engine {

/// One line in a bitmap font, anchored at its middle. Characters that the font lacks are left out.
class Text : public Node {
 public:
  static Text* create(std::string text, std::string_view fontFile);

  const std::string& text() const { return text_; }

 protected:
  void draw(Painter& painter) const override;

 private:
  std::string text_;
  std::vector<const Frame*> glyphs_;
  /// In points.
  float spacing_ = 0;
};

}  // namespace engine
