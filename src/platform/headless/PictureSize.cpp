/*
 * Finds a picture's size without decoding it: the first two bytes choose the PNG or the JPEG
 * reader, which goes on in the same stream to the extents. Failures are not reported on the way;
 * the stream's state and a zero size are judged once at the end.
 */
#include "platform/headless/PictureSize.h"

#include <fstream>

namespace platform {
namespace {

constexpr std::uint32_t kPngStart = 0x8950;
constexpr std::uint32_t kPngHeaderChunk = 0x49484452;
constexpr std::streamoff kPngHeaderChunkOffset = 12;
constexpr std::uint32_t kJpegStart = 0xffd8;
constexpr std::uint32_t kJpegBaselineFrame = 0xffc0;
constexpr std::uint32_t kJpegProgressiveFrame = 0xffc2;

std::uint32_t readBigEndian(std::istream& stream, int bytes) {
  std::uint32_t value = 0;
  // Past the end, get() yields 0xff bytes and puts the stream in a failed state, which is tested
  // later.
  for (; bytes > 0; --bytes) value = value << 8 | static_cast<std::uint8_t>(stream.get());
  return value;
}

float readExtent(std::istream& stream, int bytes) {
  return static_cast<float>(readBigEndian(stream, bytes));
}

engine::Size readPngSize(std::istream& stream) {
  stream.seekg(kPngHeaderChunkOffset);
  if (readBigEndian(stream, 4) != kPngHeaderChunk) return {};
  return {readExtent(stream, 4), readExtent(stream, 4)};
}

engine::Size readJpegSize(std::istream& stream) {
  while (stream) {
    const std::uint32_t marker = readBigEndian(stream, 2);
    const std::streamsize length = readBigEndian(stream, 2);
    if (marker >= kJpegBaselineFrame && marker <= kJpegProgressiveFrame) {
      stream.ignore();  // The bits per sample.
      // A JPEG frame gives its height before its width, so the height has to be read first.
      const float height = readExtent(stream, 2);
      return {readExtent(stream, 2), height};
    }
    if (length < 2) break;
    // The length counts its own two bytes: a segment of length 16 has 14 left to skip.
    stream.ignore(length - 2);
  }
  return {};
}

}  // namespace

std::optional<engine::Size> readPictureSize(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  const std::uint32_t start = readBigEndian(stream, 2);
  engine::Size size;
  if (start == kPngStart) size = readPngSize(stream);
  if (start == kJpegStart) size = readJpegSize(stream);
  if (!stream || size.width == 0 || size.height == 0) return std::nullopt;
  return size;
}

}  // namespace platform
