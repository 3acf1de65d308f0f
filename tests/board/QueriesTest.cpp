/*
 * Checks the questions that can be put to cells and candies when there is no proper cell to ask
 * about, the mapping from points to cells, and the walls between neighbours.
 */
#include <gmock/gmock.h>

#include "support/TestBoard.h"

namespace {

TEST(Queries, AnswerNoBeyondTheBoardAndInItsHoles) {
  const TestBoard board({.rows = {"R # B"}});
  // A column past the last, a negative index and a hole drawn as # must all give the same answers.
  for (const Cube* cube : {GameScene::getCube(9, 0), GameScene::getCube(-1), board.cube({1, 0})}) {
    for (const auto query : {Cube::isGood, Cube::hasCandy, Cube::hasCandy_Extend, Cube::hasLock,
                             Cube::hasChuan, Cube::hasBarrier, Cube::hasCream, Cube::hasVirus,
                             Cube::hasMoveable, Cube::isAvailable3, Cube::isForChuan3}) {
      EXPECT_FALSE(query(cube));
    }
    EXPECT_EQ(Cube::getCandy(cube), nullptr);
    EXPECT_EQ(Cube::getLinkedCube(cube), nullptr);
  }
  EXPECT_EQ(Candy::getCube(nullptr), nullptr);
  EXPECT_FALSE(Candy::isNormal(nullptr));
  EXPECT_FALSE(Candy::isSpecialCandy(nullptr));
}

TEST(Queries, FindTheCellUnderAPoint) {
  const TestBoard board({.rows = {"R"}});
  const Vec2 zero = GameScene::P_Zero;
  EXPECT_EQ(GameScene::getCube(zero), GameScene::getCube(72));
  // Cells are numbered row by row, nine to a row. The point lies in column 8, eight rows away from
  // the row of cell 72, hence 72 - 8 * 9 + 8 = 8.
  EXPECT_EQ(GameScene::getCube(zero + Vec2{8.9f, 8.9f} * Flag::Len), GameScene::getCube(8));
  EXPECT_EQ(GameScene::getCube(zero + Vec2{9.001f * Flag::Len, 0}), nullptr);
  EXPECT_EQ(GameScene::getRowColByPosition(zero - Vec2{1, 0}), (Vec2{-10, -10}));
}

TEST(Queries, AWallBelongsToBothItsCellsAndToNoOther) {
  // The marks ] and ~ put walls on the right and lower sides of the middle cell.
  const TestBoard board({.rows = {"R B Y", "B Y]~ R", "Y R B"}});
  const Cube* middle = board.cube({1, 1});
  EXPECT_TRUE(GameScene::hasStick(middle, board.cube({2, 1})));
  EXPECT_TRUE(GameScene::hasStick(board.cube({1, 0}), middle));
  EXPECT_FALSE(GameScene::hasStick(middle, board.cube({0, 1})));
  EXPECT_FALSE(GameScene::hasStick(board.cube({1, 0}), board.cube({2, 1})));
}

}  // namespace
