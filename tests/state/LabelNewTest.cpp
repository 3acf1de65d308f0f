/*
 * Builds the number 104 out of digit sprites and checks the size, place and spacing of the result.
 */
#include <gtest/gtest.h>

#include "autoplay/Game.h"
#include "state/Flag.h"
#include "state/LabelNew.h"

namespace {

TEST(LabelNew, CentresANumberOfOverlappingDigits) {
  const autoplay::Game game({});
  const Size digit = Flag::getFrame("mt0.png").size();
  const LabelNew* box =
      LabelNew::makeX(Layer::create(), {100, 200}, 104, 0.5f, LabelNew::digitFrames("mt"));

  EXPECT_EQ(box->contentSize(), (Size{3 * digit.width, digit.height}));
  EXPECT_EQ(box->toWindow(box->contentSize().centre()), (Vec2{100, 200}));
  ASSERT_EQ(box->children().size(), 3u);
  const auto* last = static_cast<const Sprite*>(box->children().back().get());
  EXPECT_EQ(last->frame()->name, "mt4.png");
  // Steps of 0.85 widths put the third digit's middle at 2.2 widths, though the box is three whole
  // digits wide.
  EXPECT_FLOAT_EQ(last->position().x, digit.width * (0.5f + 2 * 0.85f));
}

}  // namespace
