#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"

namespace platform {

/// A screen that shows nothing. Of a picture it reads only the size.
class HeadlessDisplay : public engine::Display {
 public:
  /// Without a size of its own it takes the one it is opened with.
  explicit HeadlessDisplay(std::optional<engine::Size> screenSize = {});

  void setSurfaceFormat(const engine::SurfaceFormat& /*format*/) override {}
  bool isOpen() const override { return open_; }
  void open(std::string_view title, engine::Size screenSize) override;
  engine::Size screenSize() const override { return screenSize_.value_or(engine::Size{}); }
  std::unique_ptr<engine::Texture> loadTexture(const std::filesystem::path& file) override;
  void beginFrame(engine::Size windowSize) override;
  void draw(const engine::Quad& quad) override;
  void endFrame() override { ++framesDrawn_; }

  const std::string& title() const { return title_; }
  /// What the last frame drew, back to front.
  const std::vector<engine::Quad>& quads() const { return quads_; }
  int framesDrawn() const { return framesDrawn_; }

 private:
  std::optional<engine::Size> screenSize_;
  std::string title_;
  std::vector<engine::Quad> quads_;
  int framesDrawn_ = 0;
  bool open_ = false;
};

}  // namespace platform
