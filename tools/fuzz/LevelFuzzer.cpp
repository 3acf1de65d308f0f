// Reads the input as a level file. No reader may crash on it, and a line that passes the check
// must name only cells of the board.

#include <cstdlib>

#include "game/GameScene.h"
#include "platform/headless/HeadlessRig.h"
#include "state/Config.h"
#include "state/Flag.h"
#include "state/LevelFile.h"

namespace {

constexpr int kLevel = 1;

/// Calls every reader, and answers all that they give as cells.
std::vector<double> readCells(int chapter) {
  std::vector<double> cells;
  const auto add = [&](const std::vector<int>& more) {
    cells.insert(cells.end(), more.begin(), more.end());
  };
  for (int segment = 0; segment < SEGMENT_COUNT; ++segment)
    Config::getDataForLevel(kLevel, segment);
  Config::setColorSize(chapter, kLevel);
  for (int group = 0; group <= BARRIER_VIRUS_SHOOTER; ++group) {
    add(Config::getDataBarrier(kLevel, group));
  }
  std::erase(cells, kNoCell);
  add(Config::getDataInvisible(kLevel));
  add(Config::getFruitXXXList(chapter, kLevel));
  add(Config::getDisTopList(chapter, kLevel));
  std::vector<int> below;
  std::vector<int> right;
  Config::setBorderList(below, right);
  add(below);
  add(right);
  for (const Vec2 portal : Config::getChuanList(chapter, kLevel)) {
    cells.insert(cells.end(), {portal.x, portal.y});
  }
  for (const Vec2 timer : Config::getBombTimerList(chapter, kLevel)) cells.push_back(timer.x);
  return cells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const platform::HeadlessRig rig;
  for (const int chapter : {1, level_file::kBombTimerChapter}) {
    engine::assets().overrideText(level_file::name(chapter), {data, size});
    GameScene::GAME_CHARPTER = chapter;
    GameScene::GAME_LEVEL = kLevel;
    const std::optional<LevelFault> fault = Config::check(chapter, kLevel);
    if (fault) Config::report(chapter, kLevel, *fault);
    for (const double cell : readCells(chapter)) {
      if (!fault && (cell < 0 || cell >= kCellCount)) std::abort();
    }
  }
  return 0;
}
