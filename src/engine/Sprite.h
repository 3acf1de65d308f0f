#pragma once

#include <string_view>

#include "engine/Display.h"
#include "engine/Frame.h"
#include "engine/Node.h"

namespace engine {

/// One picture, anchored at its middle.
class Sprite : public Node {
 public:
  Sprite() { setAnchor({0.5f, 0.5f}); }
  static Sprite* create() { return engine::create<Sprite>(); }

  /// Null while the sprite shows nothing.
  const Frame* frame() const { return frame_; }
  /// Shows a frame of the asset cache and takes its size.
  void setFrame(const Frame& frame);
  /// The same for a whole picture file.
  void setPicture(std::string_view file);
  void setFilter(Filter filter) { filter_ = filter; }

 protected:
  void draw(Painter& painter) const override;
  Filter filter() const { return filter_; }

 private:
  const Frame* frame_ = nullptr;
  Filter filter_ = Filter::Smooth;
};

/// A sprite of which only the left part shows.
class ProgressBar : public Sprite {
 public:
  static ProgressBar* create(std::string_view file);

  float percentage() const { return percentage_; }
  /// Clamped to 0 to 100.
  void setPercentage(float percentage);

 protected:
  void draw(Painter& painter) const override;

 private:
  float percentage_ = 0;
};

}  // namespace engine
