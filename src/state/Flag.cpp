/*
 * Implements the shared helpers: sprite and frame lookup, random numbers, text and list tools, and
 * the score progress. Lookups by frame name go through one function that warns, and callers differ
 * in whether a missing frame becomes null or a blank. Progress lives in the static `userprog`:
 * getUserProg advances it from the score, and getStarRate only reads it, so stars are as recent as
 * the last getUserProg call.
 */
#include "state/Flag.h"

#include <algorithm>
#include <sstream>

#include "engine/Engine.h"
#include "game/GameScene.h"
#include "specials/MoveBonus.h"
#include "state/ADUtil.h"

namespace {

const engine::Frame* findFrameOrWarn(std::string_view name) {
  const engine::Frame* frame = engine::assets().findFrame(name);
  if (!frame && engine::assets().noteMissingFrame(name)) {
    engine::logWarning("%s is nil.", std::string(name).c_str());
  }
  return frame;
}

Sprite* spriteOf(const engine::Frame& frame) {
  Sprite* sprite = Sprite::create();
  sprite->setFrame(frame);
  return sprite;
}

}  // namespace

int Flag::getRandom(int n) {
  // The added draw gives calls within the same second different seeds; the clock alone would make
  // them all return the same number. `n` must be above 0.
  srand48(engine::systemClock().calendarSeconds() + lrand48());
  return static_cast<int>(lrand48() % n);
}

Sprite* Flag::getSprite(std::string_view frameName) {
  const engine::Frame* frame = findFrameOrWarn(frameName);
  return frame ? spriteOf(*frame) : nullptr;
}

Sprite* Flag::getSpriteOrBlank(std::string_view frameName) {
  Sprite* sprite = getSprite(frameName);
  return sprite ? sprite : spriteOf(engine::Frame::blank());
}

const engine::Frame& Flag::getFrame(std::string_view frameName) {
  const engine::Frame* frame = findFrameOrWarn(frameName);
  return frame ? *frame : engine::Frame::blank();
}

Sprite* Flag::getSpriteByTex(std::string_view fileName) {
  return spriteOf(engine::assets().picture(fileName));
}

void Flag::pressedAction(Node* node) {
  const float scale = node->scale();
  node->run(act::sequence(act::scaleTo(0.1f, scale * 1.1f), act::scaleTo(0.1f, scale)));
}

std::string Flag::int_string(int n) { return std::to_string(n); }

int Flag::string_int(const std::string& s) {
  // The -100 survives only when the text is empty or all white space. Text such as "abc" gives 0,
  // "12abc" gives 12, and a number too large for int gives int's limit.
  int value = -100;
  std::istringstream(s) >> value;
  return value;
}

std::vector<std::string> Flag::split(const std::string& s, const std::string& delim) {
  std::vector<std::string> pieces;
  // An empty delimiter is found at every position without moving `start` on, so the loop below
  // would never end.
  if (delim.empty()) {
    for (const char character : s) pieces.emplace_back(1, character);
    return pieces;
  }
  std::size_t start = 0;
  for (auto end = s.find(delim); end != std::string::npos; end = s.find(delim, start)) {
    pieces.push_back(s.substr(start, end - start));
    start = end + delim.size();
  }
  // The rest after the last delimiter is added even when empty: "a,,b," split at "," gives "a",
  // "", "b" and "".
  pieces.push_back(s.substr(start));
  return pieces;
}

bool Flag::contain(const std::vector<int>& list, int value) {
  return getIndexOfList(list, value) >= 0;
}

int Flag::getIndexOfList(const std::vector<int>& list, int value) {
  const auto found = std::ranges::find(list, value);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void Flag::removeSame(std::vector<int>& list) {
  std::vector<int> firsts;
  for (const int value : list) {
    if (!contain(firsts, value)) firsts.push_back(value);
  }
  list = std::move(firsts);
}

std::vector<int> Flag::getVisibleList(const std::vector<int>& hidden) {
  std::vector<int> visible;
  for (int index = 0; index < kCellCount; ++index) {
    if (!hasElement(hidden, index)) visible.push_back(index);
  }
  return visible;
}

void Flag::print(const std::vector<int>& list, const std::string& name) {
  std::string joined;
  for (const int value : list) {
    if (!joined.empty()) joined += ',';
    joined += int_string(value);
  }
  logDebug("%s : %s", name.c_str(), joined.c_str());
}

void Flag::spend(int amount) {
  // Spending 5 with 3 left gives 0. A negative amount would add.
  FLAG_GAME_MOVE_TIME = std::max(0, FLAG_GAME_MOVE_TIME - amount);
  FLAG_UPDATE_MOVETIME = true;
}

// The segment follows the previous value and counts the whole score, so the bar jumps when it
// passes a star. The last two segments fill four times as fast once the move bonus has started.
float Flag::getUserProg() {
  const auto score = static_cast<float>(FLAG_SCORE_USER);
  const auto target = static_cast<float>(FLAG_SCORE_TARGET);
  const float brake = MoveBonus::TIMES == 1 ? 1 : 4;

  float progress = 0;
  // The old `userprog` picks the segment, so a call can change the result while the score stands
  // still. With target 1000 and score 1240, the first segment gives 0.31, and the next call gives
  // 0.3 + 1240 / 8000 = 0.455. It has to be back at 0 when a level starts, or scoring begins in a
  // later segment.
  if (userprog <= kStarProgress[0]) {
    progress = score / (4 * target);
  } else if (userprog <= kStarProgress[1]) {
    progress = kStarProgress[0] + score / (8 * target);
  } else if (userprog <= kStarProgress[2]) {
    progress = kStarProgress[1] + score / (12 * target * brake);
  } else {
    progress = kStarProgress[2] + score / (16 * target * brake);
  }
  userprog = std::min(1.0f, progress);
  return userprog;
}

// Counts the thresholds reached, a threshold itself included: 0.65 passes 0.3 and 0.6 and gives 2.
int Flag::getStarRate() {
  return static_cast<int>(
      std::ranges::count_if(kStarProgress, [](float needed) { return userprog >= needed; }));
}

bool Flag::isGuideLevel() {
  // Asked before the test, so the call is made in tutorial levels too; inside the `||` it would be
  // skipped there.
  const bool giftAvailable = ADUtil::beGiftAvailable();
  return GameScene::isTutorial() || !giftAvailable;
}
