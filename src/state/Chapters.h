#pragma once

#include <array>

#include "state/Flag.h"
#include "state/Layout.h"

/// The pictures of a chapter. The last chapter is not on the map.
struct ChapterLook {
  const char* title;
  const char* background;
  const char* map = nullptr;
};

/// By chapter, counting from 1.
inline const ChapterLook& chapterLook(int chapter) {
  static constexpr std::array<ChapterLook, kChapterCount> kLooks{{
      {"title_chp0.png", "gamebg00.jpg", "lv_map1_on.png"},
      {"title_chp1.png", "gamebg01.jpg", "lv_map2_on.png"},
      {"title_chp2.png", "gamebg02.jpg", "lv_map3_on.png"},
      {"title_chp3.png", "gamebg03.jpg"},
  }};
  return kLooks.at(chapter - 1);
}

/// Hangs a chapter's title from that fraction of the window's height.
inline void addTitle(Node* parent, int chapter, float top) {
  Node* title = Flag::getSpriteOrBlank(chapterLook(chapter).title);
  addAt(parent, title, Flag::windowPoint(0.5f, top))->setAnchor({0.5f, 1});
}
