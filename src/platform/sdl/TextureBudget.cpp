#include "platform/sdl/TextureBudget.h"

#include <algorithm>

#include "platform/sdl/SdlTexture.h"

namespace platform {

/// More than a level with a dialog needs at full size, so nothing comes and goes during play.
constexpr std::size_t kBudgetBytes = 48 << 20;

void TextureBudget::use(SdlTexture& texture) {
  const auto known = std::ranges::find(uses_, &texture, &Use::texture);
  if (known == uses_.end()) {
    uses_.push_back({&texture, frame_});
  } else {
    known->frame = frame_;
  }
}

void TextureBudget::forget(const SdlTexture& texture) {
  std::erase_if(uses_, [&](const Use& use) { return use.texture == &texture; });
}

void TextureBudget::endFrame() {
  std::size_t bytes = 0;
  for (const Use& use : uses_) bytes += use.texture->uploadedBytes();
  while (bytes > kBudgetBytes) {
    const auto oldest = std::ranges::min_element(uses_, {}, &Use::frame);
    if (oldest->frame == frame_) break;
    bytes -= oldest->texture->uploadedBytes();
    oldest->texture->unload();
    uses_.erase(oldest);
  }
  ++frame_;
}

}  // namespace platform
