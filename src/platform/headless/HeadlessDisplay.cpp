/*
 * Stands in for a screen by keeping a frame's quads in a vector instead of drawing them, so that a
 * caller can inspect them afterwards. Pictures become textures that carry a size and no pixels.
 */
#include "platform/headless/HeadlessDisplay.h"

#include "platform/headless/PictureSize.h"

namespace platform {
namespace {

class SizeOnlyTexture : public engine::Texture {
 public:
  explicit SizeOnlyTexture(engine::Size size) : size_(size) {}
  engine::Size pixelSize() const override { return size_; }

 private:
  engine::Size size_;
};

}  // namespace

HeadlessDisplay::HeadlessDisplay(std::optional<engine::Size> screenSize)
    : screenSize_(screenSize) {}

void HeadlessDisplay::open(std::string_view title, engine::Size screenSize) {
  title_ = title;
  // A size given to the constructor wins, and once one is set a later open does not change it.
  if (!screenSize_) screenSize_ = screenSize;
  open_ = true;
}

std::unique_ptr<engine::Texture> HeadlessDisplay::loadTexture(const std::filesystem::path& file) {
  const std::optional<engine::Size> size = readPictureSize(file);
  return size ? std::make_unique<SizeOnlyTexture>(*size) : nullptr;
}

void HeadlessDisplay::beginFrame(engine::Size /*windowSize*/) { quads_.clear(); }

void HeadlessDisplay::draw(const engine::Quad& quad) { quads_.push_back(quad); }

}  // namespace platform
