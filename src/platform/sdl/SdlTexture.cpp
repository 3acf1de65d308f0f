/*
 * Decodes a picture, uploads its halved copies when they are first drawn, and frees them on
 * request. `load` leaves one decoded bitmap waiting, which the first upload takes; levels needed
 * later are read from the file again. `largestUploaded_` ties the methods together: levels from
 * that index on have textures, and `kLevels` means that none has.
 */
#include "platform/sdl/SdlTexture.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "platform/sdl/TextureBudget.h"

namespace platform {

int SdlTexture::levelFor(float pixelsPerScreenPixel) {
  // A little under two, so that rounding does not decide at exactly half size.
  constexpr float kWorthHalving = 1.96f;
  int level = 0;
  // At 3 pixels per screen pixel one halving leaves 1.5, below the limit, so the answer is level
  // 1. The last level serves everything smaller.
  for (; level < kLevels - 1 && pixelsPerScreenPixel >= kWorthHalving; ++level) {
    pixelsPerScreenPixel /= 2;
  }
  return level;
}

std::unique_ptr<SdlTexture> SdlTexture::load(const std::filesystem::path& file, int likelyLevel,
                                             TextureBudget& budget) {
  std::optional<Bitmap> whole = Bitmap::read(file);
  if (!whole) return nullptr;
  return std::unique_ptr<SdlTexture>(new SdlTexture(file, std::move(*whole), likelyLevel, budget));
}

// Size and opacity are read before `waiting_` takes the bitmap, because members are initialised in
// the order of their declaration. Declaring `waiting_` earlier would have them read a moved-from
// picture.
SdlTexture::SdlTexture(std::filesystem::path file, Bitmap whole, int likelyLevel,
                       TextureBudget& budget)
    : budget_(budget),
      file_(std::move(file)),
      pixelSize_{static_cast<float>(whole.width()), static_cast<float>(whole.height())},
      opaque_(whole.isOpaque()),
      waiting_(std::move(whole)),
      waitingLevel_(likelyLevel) {
  for (int level = 0; level < likelyLevel; ++level) waiting_ = waiting_->halved();
}

SdlTexture::~SdlTexture() {
  // One that was never drawn may die on the thread that loaded it.
  if (!waiting_) budget_.forget(*this);
  unload();
}

const SdlTexture::Level* SdlTexture::level(SDL_Renderer* renderer, int wanted) {
  budget_.use(*this);
  // A lower index is a larger picture, so the maximum holds the request to what has not yet
  // failed.
  wanted = std::max(wanted, largestPossible_);
  if (wanted < largestUploaded_ && !upload(renderer, wanted)) {
    engine::logWarning("cannot show the picture %s", file_.c_str());
    // Falls back on the largest level already there. With none, both become `kLevels`, and this
    // and later calls return null.
    wanted = largestPossible_ = largestUploaded_;
  }
  return wanted < kLevels ? &levels_[wanted] : nullptr;
}

bool SdlTexture::upload(SDL_Renderer* renderer, int first) {
  std::optional<Bitmap> bitmap = std::exchange(waiting_, std::nullopt);
  int index = waitingLevel_;
  if (bitmap && index <= first) {
    // Whatever pops in starts small and is soon wanted at its usual size.
    first = index;
  } else {
    bitmap = Bitmap::read(file_);
    index = 0;
    if (!bitmap) return false;
  }

  // Stops at the levels that are already uploaded: with level 2 present and level 0 wanted, it
  // makes 0 and 1.
  for (; index < largestUploaded_; ++index) {
    if (index >= first) {
      if (!opaque_) bitmap->bleedEdges();
      Level& level = levels_[index];
      level.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        bitmap->width(), bitmap->height());
      if (!level.texture) return false;
      SDL_UpdateTexture(level.texture, nullptr, bitmap->data(), bitmap->bytesPerRow());
      // A side of 5 halves to 3 at level 1 and spans 3 << 1 = 6, so the picture's true edge lies
      // at 5 / 6 of the texture.
      level.span = {static_cast<float>(bitmap->width() << index),
                    static_cast<float>(bitmap->height() << index)};
      uploadedBytes_ += static_cast<std::size_t>(bitmap->bytesPerRow()) * bitmap->height();
    }
    if (index + 1 < largestUploaded_) bitmap = bitmap->halved();
  }
  largestUploaded_ = first;
  return true;
}

// The next `level` call uploads afresh, but `largestPossible_` is kept, so a level that failed is
// not tried again.
void SdlTexture::unload() {
  for (Level& level : levels_) {
    if (level.texture) SDL_DestroyTexture(std::exchange(level.texture, nullptr));
  }
  largestUploaded_ = kLevels;
  uploadedBytes_ = 0;
}

}  // namespace platform
