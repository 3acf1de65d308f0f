/*
 * Reads PNG and JPEG files into straight-alpha pixels, and shrinks, edge-fills and saves them.
 * `read` loads the bytes, judges the size in the header before the decoder runs, then has SDL
 * convert the decoded surface into the bitmap's own storage. Reading and writing both go through
 * `viewOf`, which lends that storage to SDL without a copy.
 */
#include "platform/sdl/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {
namespace {

using engine::Color;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The limit also keeps a file's size within the int that `decode` casts it to.
constexpr std::uintmax_t kLargestFile = 64 << 20;

struct Extent {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// A missing, oversized or partly read file gives an empty string, in which `claimedExtent` finds
// no signature, so `read` stops there.
std::string contentsOf(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kLargestFile) return {};
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  return stream.read(bytes.data(), static_cast<std::streamsize>(size)) ? bytes : std::string();
}

// Bytes past the end are left out, so a cut field gives a smaller number and an offset beyond the
// end gives 0. The bytes 1 and 2 give 1 * 256 + 2 = 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
    value = value << 8 | static_cast<std::uint8_t>(byte);
  }
  return value;
}

// Walks the segments that follow the two-byte start marker. A length field counts itself but not
// its marker, hence the added 2: a segment at 2 with length 16 puts the next at 20. A length of 0
// still moves on by 2, so the walk ends.
Extent jpegExtent(std::string_view bytes) {
  constexpr std::uint32_t kBaselineFrame = 0xffc0;
  constexpr std::uint32_t kProgressiveFrame = 0xffc2;
  constexpr std::uint32_t kFirstTable = 0xffdb;
  constexpr std::uint32_t kHuffmanTable = 0xffc4;
  for (std::size_t at = 2; at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = bigEndian(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      // The frame stores height before width, after the marker, the length and one byte of
      // precision.
      return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    // A Huffman table may come before the frame although its marker is lower than the other
    // tables'. Any other low marker is a frame of another kind or no marker at all, and the zero
    // extent makes `read` refuse the file.
    if (marker < kFirstTable && marker != kHuffmanTable) break;
  }
  return {};
}

/// What the header claims, read before the decoder allocates it; zero for a file that is cut short.
Extent claimedExtent(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG") && bytes.ends_with("IEND\xae\x42\x60\x82")) {
    // Eight bytes of signature and eight of chunk length and type come before the width.
    return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
  }
  if (bytes.starts_with("\xff\xd8") && bytes.ends_with("\xff\xd9")) return jpegExtent(bytes);
  return {};
}

bool isSensible(std::uint32_t side) { return side > 0 && side <= Bitmap::kLongestSide; }

Surface decode(std::string_view bytes) {
  // The decoders set themselves up on first use, which two threads must not do at once.
  static std::once_flag decodersReady;
  std::call_once(decodersReady, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
  return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
          SDL_FreeSurface};
}

// The surface borrows the pixels, so the bitmap must outlive it and hold at least one pixel.
// Drawing into the view is right only when the bitmap itself is not const, as in `read`.
Surface viewOf(const Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(&bitmap.at(0, 0)), bitmap.width(),
                                             bitmap.height(), 32, bitmap.bytesPerRow(),
                                             SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

// Weighting by alpha keeps the colour of invisible pixels out. Red 200 at alpha 255 beside three
// clear pixels stays 200, while alpha becomes (255 + 2) / 4 = 64.
Color blend(Color p, Color q, Color r, Color s) {
  const unsigned alpha = p.a + q.a + r.a + s.a;
  if (alpha == 0) return p;
  const auto mean = [&](std::uint8_t Color::*channel) {
    const unsigned sum = p.*channel * p.a + q.*channel * q.a + r.*channel * r.a + s.*channel * s.a;
    return static_cast<std::uint8_t>((sum + alpha / 2) / alpha);
  };
  return {mean(&Color::r), mean(&Color::g), mean(&Color::b),
          static_cast<std::uint8_t>((alpha + 2) / 4)};
}

// A filled pixel keeps alpha 0, so it is never a source itself and colour spreads by one pixel
// only.
void bleedBetween(Color& one, Color& other) {
  if (one.a == 0 && other.a != 0) one = {other.r, other.g, other.b, 0};
  if (other.a == 0 && one.a != 0) other = {one.r, one.g, one.b, 0};
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

std::optional<Bitmap> Bitmap::read(const std::filesystem::path& file) {
  const std::string bytes = contentsOf(file);
  const Extent extent = claimedExtent(bytes);
  if (!isSensible(extent.width) || !isSensible(extent.height)) return std::nullopt;
  const Surface decoded = decode(bytes);
  if (!decoded) return std::nullopt;

  Bitmap bitmap(decoded->w, decoded->h);
  // A copy leaves out the pixels of a transparent palette colour.
  if (SDL_HasColorKey(decoded.get())) std::ranges::fill(bitmap.pixels_, Color{0, 0, 0, 0});
  // Blending would mix a surface that has alpha into the bitmap; a plain copy keeps its alpha as
  // it is.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(bitmap).get(), nullptr) != 0) {
    return std::nullopt;
  }
  return bitmap;
}

bool Bitmap::writePng(const std::filesystem::path& file) const {
  return IMG_SavePNG(viewOf(*this).get(), file.c_str()) == 0;
}

bool Bitmap::isOpaque() const {
  return std::ranges::all_of(pixels_, [](Color pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::halved() const {
  Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < half.height_; ++y) {
    const Color* upper = &at(0, 2 * y);
    // On an odd side the last row or column is paired with itself: a width of 5 gives 3, and the
    // third pixel takes column 4 twice.
    const Color* lower = &at(0, std::min(2 * y + 1, height_ - 1));
    Color* row = &half.at(0, y);
    for (int x = 0; x < half.width_; ++x) {
      const int right = std::min(2 * x + 1, width_ - 1);
      row[x] = blend(upper[2 * x], upper[right], lower[2 * x], lower[right]);
    }
  }
  return half;
}

void Bitmap::bleedEdges() {
  for (int y = 0; y < height_; ++y) {
    Color* row = &at(0, y);
    for (int x = 0; x < width_; ++x) {
      // Looking left and up meets each pair of direct neighbours once; the exchange works both
      // ways, so right and lower neighbours are served too.
      if (x > 0) bleedBetween(row[x], row[x - 1]);
      if (y > 0) bleedBetween(row[x], row[x - width_]);
    }
  }
}

}  // namespace platform
