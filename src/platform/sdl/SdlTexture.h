#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Display.h"
#include "platform/sdl/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class TextureBudget;

/// A picture file at the sizes it is drawn at. Level 0 is the whole picture and each further level
/// is half the one before. Levels larger than any drawn so far are not kept but read when needed.
class SdlTexture final : public engine::Texture {
 public:
  /// Sheets are aligned and padded for three halvings.
  static constexpr int kLevels = 4;

  /// One level on the graphics card.
  struct Level {
    SDL_Texture* texture = nullptr;
    /// How many of the whole picture's pixels it spans; more than there are when a side was odd.
    engine::Size span;
  };

  /// The smallest level that still has a pixel for each of the screen's.
  static int levelFor(float pixelsPerScreenPixel);

  /// Null for a missing or damaged file. Does not touch the renderer, so any thread may call it.
  static std::unique_ptr<SdlTexture> load(const std::filesystem::path& file, int likelyLevel,
                                          TextureBudget& budget);
  ~SdlTexture() override;

  engine::Size pixelSize() const override { return pixelSize_; }
  bool isOpaque() const { return opaque_; }

  /// That level, or the largest there is when it cannot be made; null when there is none.
  const Level* level(SDL_Renderer* renderer, int wanted);
  /// Frees the levels until they are next asked for.
  void unload();
  std::size_t uploadedBytes() const { return uploadedBytes_; }

 private:
  SdlTexture(std::filesystem::path file, Bitmap whole, int likelyLevel, TextureBudget& budget);

  bool upload(SDL_Renderer* renderer, int first);

  TextureBudget& budget_;
  std::filesystem::path file_;
  engine::Size pixelSize_;
  bool opaque_;
  /// What `load` decoded, until the first upload.
  std::optional<Bitmap> waiting_;
  int waitingLevel_;
  std::array<Level, kLevels> levels_;
  int largestUploaded_ = kLevels;
  /// Keeps a level that could not be made from being tried again in every frame.
  int largestPossible_ = 0;
  std::size_t uploadedBytes_ = 0;
};

}  // namespace platform
