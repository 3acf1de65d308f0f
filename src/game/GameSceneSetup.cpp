// Building a level: the order of all steps, and the screen round the board.

#include "game/GameScene.h"
#include "game/LabelMoveTime.h"
#include "game/LabelScore.h"
#include "state/ADUtil.h"
#include "state/Chapters.h"

namespace {

/// The one level whose goal is colour bombs.
constexpr int kKingChapter = 1;
constexpr int kKingLevel = 48;
constexpr int kKingGoal = 8;

}  // namespace

// The order matters. setLevelData comes before the title bar, which shows the limit and picks its
// picture by the mode; the title bar before whatever is placed with titlePoint; and the opening
// board before the gift, the score goal and the bomb timers, which work on its candies. A fault in
// the opening board returns with the layers built but no update scheduled.
std::optional<LevelFault> GameScene::doInEnter() {
  if (auto fault = Config::check(GAME_CHARPTER, GAME_LEVEL)) return fault;

  ADUtil::level_start(GAME_CHARPTER, GAME_LEVEL);
  setLevelData();
  makeLayers();
  makeBackground();
  makeTitleBar();
  makeScoreBar();
  enableBackKey();
  enableTouches();

  makeCubes();
  makeAutoBorder_Out90();
  makeAutoBorder_In90();
  makeAutoBorder_Heng();
  if (auto fault = makeOpeningBoard()) return fault;

  giveGift();
  setScoreGoal();
  makeGoalPanel();
  markSpawnCells();
  makePortals();
  setBombTimers();
  markFruitExits();
  if (Flag::flag_en_music) Flag::playMusic(kGameMusic);
  scheduleUpdate();
  return std::nullopt;
}

void GameScene::setLevelData() {
  // Brings the list to exactly count values: missing ones become 0 and extra ones are dropped.
  // Three values for a count of five end in two zeros, and an empty list still gets its [0].
  const auto segment = [](GoalSegment which, std::size_t count) {
    std::vector<int> values = Config::getDataForLevel(GAME_LEVEL, which);
    values.resize(count);
    return values;
  };
  Flag::FLAG_GAME_MOVE_TIME = Flag::FLAG_GAME_MOVE_TIME_TARGET = segment(SEGMENT_LIMIT, 1)[0];
  const std::vector<int> modes = segment(SEGMENT_MODES, 2);
  // Any value but MODE_TIME plays by moves, and in the next line any but GOAL_SCORE collects.
  Flag::flag_mode_move_or_time = modes[0] == MODE_TIME ? MODE_TIME : MODE_MOVES;
  Flag::flag_mode_collect_or_scores = modes[1] == GOAL_SCORE ? GOAL_SCORE : GOAL_COLLECT;
  Flag::FLAG_SCORE_TARGET = segment(SEGMENT_SCORE, 1)[0];
  Flag::FLAG_COOKIE_LIST_TARGET = segment(SEGMENT_COLORS, kColorCount);
  Flag::FLAG_FRUIT_LIST_TARGET = segment(SEGMENT_FRUIT, kFruitKinds);
  // A separate copy, so that changing one list leaves the other whole.
  Flag::FLAG_FRUIT_LIST_TARGET_ALL = Flag::FLAG_FRUIT_LIST_TARGET;
  Flag::FLAG_SNOW_TARGET = segment(SEGMENT_CREAM, 1)[0];
  if (GAME_CHARPTER == kKingChapter && GAME_LEVEL == kKingLevel) Flag::FLAG_KING_TARGET = kKingGoal;
}

// The numbers, not the order of creation, decide what covers what: ice (5) lies under the candies
// (8), locks (12) over them, and layerPaused (20) over all the other layers.
void GameScene::makeLayers() {
  const auto layer = [this](int zOrder) { return addChild(ColorLayer::create(), zOrder); };
  layerBg = layer(1);
  layerCube = layer(3);
  layerIce = layer(5);
  layerBottom = layer(6);
  layerBorder = layer(7);
  layerCandy = layer(8);
  layerBarrier = layer(9);
  layerMoveable = layer(10);
  layerStick = layer(11);
  layerLock = layer(12);
  layerAnimation = layer(13);
  layerAnimation_2 = layer(14);
  layerAnimation_3 = layer(15);
  layerAnimation_4 = layer(16);
  layerPaused = layer(20);
}

void GameScene::makeBackground() {
  Sprite* background =
      layerBg->addChild(Flag::getSpriteByTex(chapterLook(GAME_CHARPTER).background));
  background->setFilter(engine::Filter::Nearest);
  background->setScaleY(Flag::SCALE_Y);
  background->setAnchor({0, 0});
}

// fromLeft is a share of the window's width, fromTop a share of the title picture's height,
// measured down from the top of the window. In a window of 480 by 800 with a picture 128 high,
// (0.5, 0.25) gives (240, 768). spTitleTop has to exist by then.
Vec2 GameScene::titlePoint(float fromLeft, float fromTop) const {
  return {Flag::Win_W * fromLeft, Flag::Win_H - spTitleTop->contentSize().height * fromTop};
}

void GameScene::makeTitleBar() {
  const bool timed = Flag::flag_mode_move_or_time == MODE_TIME;
  spTitleTop =
      layerBg->addChild(Flag::getSpriteOrBlank(timed ? "title_top_t.png" : "title_top_m.png"));
  spTitleTop->setAnchor({0.5f, 1});
  spTitleTop->setPosition(Flag::windowPoint(0.5f, 1));

  const char* pausePicture = "btn_game_pause.png";
  const Size pauseSize = Flag::getSpriteByTex(pausePicture)->contentSize();
  // Has to be set before AddSpriteButton, which places the button by it.
  posPauseButton = titlePoint(1, 30.0f / 128) - pauseSize.at(0.5f, 0.52f);
  AddSpriteButton(pausePicture);

  p_movetime = titlePoint(393.0f / 480, 0.42f);
  LabelMoveTime::makeBMF(layerBg, p_movetime, Flag::FLAG_GAME_MOVE_TIME);
  LabelScore::makeBMF(layerBg, titlePoint(78.0f / 480, 0.22f), Flag::FLAG_SCORE_USER);
}

void GameScene::makeScoreBar() {
  progTimer = layerBg->addChild(engine::ProgressBar::create("progmove.png"));
  progTimer->setPosition(titlePoint(77.0f / 480, 54.0f / 128));

  const auto star = [this](float progress) {
    Sprite* sprite = layerAnimation->addChild(Flag::getSpriteByTex("prog_star0_off.png"));
    sprite->setScale(0.8f);
    // A progress of 0.5 gives 13 + 64 = 77, the same x as the middle of the formula's range and as
    // the bar's own position.
    sprite->setPosition(titlePoint((13 + 128 * progress) / 480, 60.0f / 128));
    return sprite;
  };
  sp_star0 = star(kStarProgress[0]);
  sp_star1 = star(kStarProgress[1]);
  sp_star2 = star(kStarProgress[2]);
}
