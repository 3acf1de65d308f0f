/*
 * Draws quads on an offscreen SdlDisplay and checks the pixels that come out. paint turns a colour
 * function into a picture file, loadTexture makes a texture of it, and square places that on the
 * screen. show then draws one frame, saves it and reads it back as a Bitmap. Quads measure height
 * from the bottom, whereas bitmap rows count from the top, so a quad at the bottom left is found
 * at small x and large y.
 */
#include <gmock/gmock.h>

#include <functional>

#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlTexture.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

using engine::Color;
using engine::Quad;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{};
constexpr float kSide = 128;

// The unary plus prints byte-sized channels as numbers. A difference of 4 is let through for
// rounding, and alpha is not compared.
MATCHER_P3(IsAbout, r, g, b, "") {
  *result_listener << +arg.r << "," << +arg.g << "," << +arg.b;
  return std::abs(arg.r - r) <= 4 && std::abs(arg.g - g) <= 4 && std::abs(arg.b - b) <= 4;
}

// The corners run from the bottom left by way of the bottom right and top right to the top left.
// Without a texture the quad is plain colour and its pixel area is empty.
Quad square(engine::Texture* texture, float left, float bottom, float side) {
  return {.texture = texture,
          .pixels = {{}, texture ? texture->pixelSize() : engine::Size{}},
          .corners = {{{left, bottom},
                       {left + side, bottom},
                       {left + side, bottom + side},
                       {left, bottom + side}}}};
}

class SdlDisplayTest : public testing::Test {
 protected:
  SdlDisplayTest() { display->open("test", {kSide, kSide}); }

  // Each call overwrites the same file, so load one picture before painting the next.
  std::filesystem::path paint(int side, const std::function<Color(int x, int y)>& colorAt) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) bitmap.at(x, y) = colorAt(x, y);
    }
    EXPECT_TRUE(bitmap.writePng(scratch / "painted.png"));
    return scratch / "painted.png";
  }

  Bitmap show(std::initializer_list<Quad> quads) {
    display->beginFrame({kSide, kSide});
    for (const Quad& quad : quads) display->draw(quad);
    display->endFrame();
    EXPECT_TRUE(display->saveFrame(scratch / "frame.png"));
    return Bitmap::read(scratch / "frame.png").value();
  }

  ScratchFolder scratch;
  std::unique_ptr<SdlDisplay> display = SdlDisplay::create(SdlDisplay::Mode::Offscreen, {});
};

TEST_F(SdlDisplayTest, DrawsUprightAndBlendsInOrder) {
  const auto texture =
      display->loadTexture(paint(64, [](int x, int y) { return x < 32 && y < 32 ? kRed : kBlue; }));
  Quad veil = square(nullptr, 64, 64, 64);
  veil.color = {0, 0, 0, 128};
  Quad glow = square(texture.get(), 0, 0, 64);
  glow.blend = engine::Blend::Add;

  // The 64-pixel picture is drawn at twice its size. The veil darkens the top right quarter, where
  // blue becomes 255 * 127 / 255 = 127, and the glow adds the red corner to the blue at the bottom
  // left, which gives magenta.
  const Bitmap frame = show({square(texture.get(), 0, 0, kSide), veil, glow});
  EXPECT_THAT(frame.at(16, 16), IsAbout(255, 0, 0));
  EXPECT_THAT(frame.at(100, 16), IsAbout(0, 0, 127));
  EXPECT_THAT(frame.at(16, 80), IsAbout(255, 0, 255));
  EXPECT_THAT(frame.at(100, 100), IsAbout(0, 0, 255));
}

TEST_F(SdlDisplayTest, ShrinksByAveragingAndIsSharpAgainWhenLarge) {
  show({});  // From now on the display expects pictures to be shown at half their pixels.
  const auto texture =
      display->loadTexture(paint(128, [](int x, int) { return x % 8 == 0 ? kWhite : kBlack; }));
  // 128 pixels shrink to 16, so each one shown covers 8 columns, of which one is white: 255 / 8 is
  // about 32. Picking single pixels instead would give pure black or white.
  EXPECT_THAT(show({square(texture.get(), 0, 112, 16)}).at(8, 8), IsAbout(32, 32, 32));

  const Bitmap large = show({square(texture.get(), 0, 0, kSide)});
  EXPECT_THAT(large.at(8, 8), IsAbout(255, 255, 255));
  EXPECT_THAT(large.at(9, 8), IsAbout(0, 0, 0));
}

TEST_F(SdlDisplayTest, InvisiblePixelsLeaveNoDarkFringe) {
  // The invisible part is black with no alpha. If its colour leaked in during scaling, the edge
  // would turn grey on the white ground. The picture is shrunk to 9 and enlarged to 100, and row
  // 124 crosses it near the bottom in both cases.
  const auto texture = display->loadTexture(paint(32, [](int x, int) {
    return x < 15 ? kWhite : Color{0, 0, 0, 0};
  }));
  for (const float side : {9.0f, 100.0f}) {
    const Bitmap frame = show({square(nullptr, 0, 0, kSide), square(texture.get(), 0, 0, side)});
    for (int x = 0; x < kSide; ++x) ASSERT_THAT(frame.at(x, 124), IsAbout(255, 255, 255)) << side;
  }
}

TEST_F(SdlDisplayTest, UnloadsLongUnusedPicturesAndBringsThemBack) {
  // At four bytes a pixel each picture takes 16 MiB, so by the fourth the first is expected to
  // have given up its upload. Drawing it again must restore it.
  const std::filesystem::path file = paint(2048, [](int, int) { return kRed; });
  std::vector<std::unique_ptr<engine::Texture>> textures;
  for (int i = 0; i < 4; ++i) {
    textures.push_back(display->loadTexture(file));
    show({square(textures.back().get(), 0, 0, 2048)});
  }
  EXPECT_EQ(static_cast<SdlTexture&>(*textures.front()).uploadedBytes(), 0u);
  EXPECT_THAT(show({square(textures.front().get(), 0, 0, 2048)}).at(5, 5), IsAbout(255, 0, 0));
}

TEST_F(SdlDisplayTest, DecodesEveryShippedPicture) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ZEMBROVALIA_ASSETS)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".png" && file.extension() != ".jpg") continue;
    EXPECT_NE(display->loadTexture(file), nullptr) << file;
  }
}

TEST_F(SdlDisplayTest, RefusesDamagedPictures) {
  const std::string png = contentsOf(paint(64, [](int x, int y) { return x > y ? kRed : kBlue; }));
  const std::string jpeg = contentsOf(ZEMBROVALIA_ASSETS "/loading.jpg");
  // Shows that the undamaged JPEG loads, so the refusals below come from the damage.
  ASSERT_NE(display->loadTexture(scratch.write("whole.jpg", jpeg)), nullptr);

  // The last case changes the size in the JPEG's frame header, which starts with FF C0 or FF C2.
  // Marker, length and precision take 5 bytes, then height and width take two each; EA 60 is
  // 60,000, and 60,000 squared is 3600 million. find returns the largest value for a marker that
  // is absent, so min picks the one present.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "not a picture"},
      {"half a PNG", png.substr(0, png.size() / 2)},
      {"a PNG with spoilt pixels", std::string(png).replace(png.size() / 2, 8, "xxxxxxxx")},
      {"half a JPEG", jpeg.substr(0, jpeg.size() / 2)},
      {"a JPEG of 3600 megapixels",
       std::string(jpeg).replace(std::min(jpeg.find("\xff\xc0"), jpeg.find("\xff\xc2")) + 5, 4,
                                 "\xea\x60\xea\x60")},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_EQ(display->loadTexture(scratch.write("damaged", bytes)), nullptr) << name;
  }
  EXPECT_EQ(display->loadTexture(scratch / "missing.png"), nullptr);
  EXPECT_EQ(display->loadTexture(scratch.path()), nullptr);
}

}  // namespace
}  // namespace platform
