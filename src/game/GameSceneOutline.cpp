// The frame that follows the board's shape, and the walls between cells.

#include "game/GameScene.h"

/// One kind of outline piece. It stands on a corner of its cell.
struct GameScene::BorderPiece {
  enum class Stretch { None, Across, Up };

  /// Also the tag of its node.
  int type;
  const char* frame;
  /// Which corner: 1 for right or up, -1 for left or down.
  int dx;
  int dy;
  Vec2 anchor;
  Stretch stretch = Stretch::None;
};

namespace {

using Piece = GameScene::BorderPiece;

/// The side of an outer corner's picture, and the width of the frame.
constexpr float border_len = 42;
constexpr float border_W = 6;
/// Where the cell's corner lies in that picture.
constexpr float kNear = border_W / border_len;
constexpr float kFar = 1 - kNear;
/// A straight piece reaches from one cell's middle to the next, and overlaps a little.
constexpr float kStraightCells = 1.02f;

// The twelve pieces. Heng is across, shu upright; an X is an inner corner.
// clang-format off
constexpr Piece makeBorder_upHeng     { 0, "x_border_heng_shang.png",    1,  1, {0.5f, 0}, Piece::Stretch::Across};
constexpr Piece makeBorder_downHeng   { 2, "x_border_heng_xia.png",      1, -1, {0.5f, 1}, Piece::Stretch::Across};
constexpr Piece makeBorder_leftShu    { 4, "x_border_shu_zuo.png",      -1,  1, {1, 0.5f}, Piece::Stretch::Up};
constexpr Piece makeBorder_rightShu   { 6, "x_border_shu_you.png",       1,  1, {0, 0.5f}, Piece::Stretch::Up};
constexpr Piece makeBorder_leftUp     { 8, "x_border_left_up.png",      -1,  1, {kNear, kFar}};
constexpr Piece makeBorder_leftDown   { 9, "x_border_left_down.png",    -1, -1, {kNear, kNear}};
constexpr Piece makeBorder_rightUp    {10, "x_border_right_up.png",      1,  1, {kFar, kFar}};
constexpr Piece makeBorder_rightDown  {11, "x_border_right_down.png",    1, -1, {kFar, kNear}};
constexpr Piece makeBorder_leftUp_X   {12, "x_border_left_up_x.png",    -1,  1, {0, 1}};
constexpr Piece makeBorder_leftDown_X {13, "x_border_left_down_x.png",  -1, -1, {0, 0}};
constexpr Piece makeBorder_rightUp_X  {14, "x_border_right_up_x.png",    1,  1, {1, 1}};
constexpr Piece makeBorder_rightDown_X{15, "x_border_right_down_x.png",  1, -1, {1, 0}};
// clang-format on

/// Which of the four cells round a piece's corner are shown.
struct Corner {
  bool own;
  bool beside;
  bool aboveOrBelow;
  bool opposite;
};

}  // namespace

template <class Test>
void GameScene::makeBorders(std::initializer_list<BorderPiece> pieces, Test belongs) {
  for (const auto& column : array_cube) {
    for (const Cube* cube : column) {
      const auto shown = [cube](int dx, int dy) { return Cube::isGood(cube->neighbour(dx, dy)); };
      for (const Piece& piece : pieces) {
        const Corner corner{shown(0, 0), shown(piece.dx, 0), shown(0, piece.dy),
                            shown(piece.dx, piece.dy)};
        if (belongs(piece, corner)) makeBorder(cube, piece);
      }
    }
  }
}

void GameScene::makeAutoBorder_Out90() {
  makeBorders({makeBorder_leftUp, makeBorder_rightUp, makeBorder_leftDown, makeBorder_rightDown},
              [](const Piece&, Corner corner) {
                return corner.own && !corner.beside && !corner.aboveOrBelow && !corner.opposite;
              });
}

void GameScene::makeAutoBorder_In90() {
  makeBorders(
      {makeBorder_leftUp_X, makeBorder_rightUp_X, makeBorder_leftDown_X, makeBorder_rightDown_X},
      [](const Piece&, Corner corner) {
        return !corner.own && corner.beside && corner.aboveOrBelow;
      });
}

void GameScene::makeAutoBorder_Heng() {
  makeBorders({makeBorder_upHeng, makeBorder_downHeng, makeBorder_leftShu, makeBorder_rightShu},
              [](const Piece& piece, Corner corner) {
                const bool across = piece.stretch == Piece::Stretch::Across;
                return corner.own && !corner.opposite && corner.beside == across &&
                       corner.aboveOrBelow != across;
              });
}

void GameScene::makeBorder(const Cube* cube, const BorderPiece& piece) {
  Sprite* sprite = layerBorder->addChild(Flag::getSpriteOrBlank(piece.frame));
  sprite->setFilter(engine::Filter::Nearest);
  sprite->setTag(piece.type);
  sprite->setAnchor(piece.anchor);
  const Vec2 corner{static_cast<float>(piece.dx), static_cast<float>(piece.dy)};
  sprite->setPosition(cube->position() + corner * (Flag::Len / 2));

  const Size size = sprite->contentSize();
  const float length = kStraightCells * Flag::Len;
  if (piece.stretch == Piece::Stretch::Across) sprite->setScaleX(length / size.width);
  if (piece.stretch == Piece::Stretch::Up) sprite->setScaleY(length / size.height);
}

void GameScene::makeStick() {
  const auto build = [](const std::vector<int>& cells, WallSide side) {
    for (const int cell : cells) {
      if (Cube* cube = getCube(cell)) cube->setBorder(side);
    }
  };
  Config::setBorderList(Flag::list_down, Flag::list_right);
  build(Flag::list_down, WALL_BELOW);
  build(Flag::list_right, WALL_RIGHT);
}
