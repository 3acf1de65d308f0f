#pragma once

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/EngineNames.h"
#include "state/SoundId.h"

inline constexpr int kBoardSide = 9;
inline constexpr int kCellCount = kBoardSide * kBoardSide;
inline constexpr int kColorCount = 5;
inline constexpr int kFruitKinds = 2;
inline constexpr int kChapterCount = 4;
inline constexpr int kLevelsPerChapter = 48;
/// The first levels of chapter 1 teach one swap each.
inline constexpr int kGuideLevels = 5;
/// The one music id.
inline constexpr int kGameMusic = 1;
/// The score progress at which each star is earned.
inline constexpr std::array<float, 3> kStarProgress{0.3f, 0.6f, 0.9f};

enum CrushCheckState { CHECK_IDLE = -1, CHECK_NOW = 0, CHECK_CRUSHED = 2 };
enum FallCheckState { FALL_IDLE = -1, FALL_RUNNING = 0, FALL_DONE = 2 };
enum PlayMode { MODE_MOVES = 0, MODE_TIME = 1 };
enum GoalMode { GOAL_COLLECT = 0, GOAL_SCORE = 1 };
/// A brick is a cell of ice; a king is a colour bomb. A score level asks for nothing but points.
enum TargetType {
  TARGET_BRICK = 0,
  TARGET_CANDY = 1,
  TARGET_FRUIT = 2,
  TARGET_SCORE = 3,
  TARGET_CREAM = 4,
  TARGET_KING = 9,
};

/// The state that all parts of the game share, and the small helpers that they all use.
class Flag {
 public:
  Flag() = delete;

  // Screen and layout, in points.
  static inline float Win_W = 0;
  static inline float Win_H = 0;
  /// Screen pixels per point.
  static inline float scanel_change = 1;
  static inline bool beSmallPhone = true;
  /// The window's height over the 800 points that the pictures are drawn for.
  static inline float SCALE_Y = 0;
  /// The side of a cell.
  static inline float Len = 0;
  /// Where the native-ad layouts put their buttons.
  static inline int Y_button = 0;
  /// The offset of the whole board.
  static inline Vec2 vec_delta;

  // The turn cycle; see GameScene::updatePlaying.
  static inline CrushCheckState FLAG_EN_CHECK_CRUSH = CHECK_IDLE;
  static inline FallCheckState FLAG_EN_CHECK_FALL = FALL_IDLE;
  /// The board takes touches.
  static inline bool FLAG_TOUCH_SWAP_EN = true;
  /// The player has touched the board, so a countdown may run.
  static inline bool flag_touch_start = false;
  /// Something has changed since the board was last quiet.
  static inline bool FLAG_CRUSH_OCCUR = false;
  /// The last swap crushed something.
  static inline bool FLAG_SWAPCRSUH_OCCUR = false;
  /// A swap that crushed nothing is sliding back.
  static inline bool FLAG_SWAP_REVERSE_OCCUR = false;
  /// A colour bomb is clearing a colour.
  static inline bool FLAG_KING_CRUSH_EN = false;
  /// A colour bomb is going off with a special, and may set off the next one.
  static inline bool FLAG_KING_AND_SPECIAL = false;
  static inline bool flag_king_special_crush_once = false;
  /// The move bonus is firing its specials, and may set off the next one.
  static inline bool FLAG_MOVE_BONUS = false;
  static inline bool flag_movebonus_crush_once = false;
  /// Cells have changed outside a swap.
  static inline bool FLAG_OTHERS = false;
  /// The board was shuffled in this turn; the shuffle is still in the air; shuffles so far.
  static inline bool FLAG_NO_MORE_MATCH = false;
  static inline bool flag_nomorematch_state = false;
  static inline int TIMES_NO_MORE_MATCH = 0;
  /// The seconds or a bomb timer have run out.
  static inline bool FLAG_TIME_OVER = false;
  /// The queue of candies to crush is being emptied.
  static inline bool FLAG_IS_CRUSHING = false;
  /// A fall step is wanted; it may run even while cells are booming.
  static inline bool flag_en_makefall = false;
  static inline bool Flag_fall_enable3 = false;
  /// The plain crush sound is muted during a blast, and for a moment after each time it plays.
  static inline bool flag_bomb_sound_en = true;
  static inline bool flag_booming_sound_en = true;
  static inline bool flag_ice_sound_en = true;

  // The level and its goals: what the player has done (USER) and what the level asks (TARGET).
  /// The number of candy colours.
  static inline int XX_SIZE = kColorCount;
  static inline PlayMode flag_mode_move_or_time = MODE_MOVES;
  static inline GoalMode flag_mode_collect_or_scores = GOAL_COLLECT;
  static inline TargetType flag_target_type = TARGET_BRICK;
  /// Moves or seconds left, and at the start.
  static inline int FLAG_GAME_MOVE_TIME = 0;
  static inline int FLAG_GAME_MOVE_TIME_TARGET = 0;
  static inline int FLAG_SCORE_USER = 0;
  static inline int FLAG_SCORE_TARGET = 0;
  /// The score progress, 0 to 1.
  static inline float userprog = 0;
  /// Ice.
  static inline int FLAG_BRICK_USER = 0;
  static inline int FLAG_BRICK_TARGET = 0;
  /// Cream.
  static inline int FLAG_SNOW_USER = 0;
  static inline int FLAG_SNOW_TARGET = 0;
  /// Colour bombs set off.
  static inline int FLAG_KING_USER = 0;
  static inline int FLAG_KING_TARGET = 0;
  /// Combinations swapped; HS is a line special.
  static inline int FLAG_BOMB_BOMB_USER = 0;
  static inline int FLAG_BOMB_BOMB_TARGET = 0;
  static inline int FLAG_HS_HS_USER = 0;
  static inline int FLAG_HS_HS_TARGET = 0;
  static inline int FLAG_KING_BOMB_USER = 0;
  static inline int FLAG_KING_BOMB_TARGET = 0;
  static inline int FLAG_KING_HS_USER = 0;
  static inline int FLAG_KING_HS_TARGET = 0;
  /// Candies crushed, by colour.
  static inline std::vector<int> FLAG_COOKIE_LIST_USER;
  static inline std::vector<int> FLAG_COOKIE_LIST_TARGET;
  /// Fruit delivered, by kind; and the fruit still to enter the board.
  static inline std::vector<int> FLAG_FRUIT_LIST_USER;
  static inline std::vector<int> FLAG_FRUIT_LIST_TARGET;
  static inline std::vector<int> FLAG_FRUIT_LIST_TARGET_ALL;

  // The level's layout, in cell indexes.
  /// Portals: x is the entrance, y the exit.
  static inline std::vector<Vec2> list_chuan;
  /// Cells that take no new candies from above.
  static inline std::vector<int> list_entry_dis;
  /// Cells with a wall under them, and on their right.
  static inline std::vector<int> list_down;
  static inline std::vector<int> list_right;
  /// Where delivered fruit flies.
  static inline Vec2 p_FruitEnd;

  // Redraw requests, each cleared by the node that redraws.
  static inline bool FLAG_UPDATE_SCORE = false;
  static inline bool FLAG_UPDATE_MOVETIME = false;
  static inline bool FLAG_UPDATE_TARGET = false;
  static inline bool FLAG_UPDATE_PROG = false;

  // Settings, music, ads and offers.
  static inline bool flag_en_music = true;
  static inline bool flag_en_sound = true;
  /// The game's music is the current background music.
  static inline bool flag_bgplaying_game = false;
  /// The Java side shows a native ad with this screen; it has a pop-up ad waiting.
  static inline bool flag_has_native = false;
  static inline bool flag_has_pop = false;
  /// The video offer was made in this attempt.
  static inline bool flag_hasvideo = false;
  /// Failures since the last win.
  static inline int TIME_OF_FAIL = 0;
  /// Divides the durations of the dialogs' slides.
  static constexpr float k_time = 1;

  /// 0 to n - 1. Reseeds the generator from the clock on every call.
  static int getRandom(int n);
  /// A uniform shuffle that goes on with the generator of `getRandom`, without reseeding it.
  template <class List>
  static void shuffle(List& list) {
    for (auto count = list.size(); count > 1; --count) {
      std::swap(list[count - 1], list[static_cast<std::size_t>(lrand48()) % count]);
    }
  }

  /// A sprite of a frame of the loaded sheets; null, with a warning, when there is no such frame.
  static Sprite* getSprite(std::string_view frameName);
  /// The same, but a missing frame gives a blank sprite, so that the screen can still be built.
  static Sprite* getSpriteOrBlank(std::string_view frameName);
  /// A frame of the loaded sheets, or with the same warning a blank one.
  static const engine::Frame& getFrame(std::string_view frameName);
  static Sprite* getSpriteByTex(std::string_view fileName);
  /// The tap pulse of a button.
  static void pressedAction(Node* node);
  /// The point at these fractions of the window.
  static Vec2 windowPoint(float fractionX, float fractionY) {
    return {Win_W * fractionX, Win_H * fractionY};
  }
  /// Picks a measure by the kind of screen.
  static float byPhone(float normal, float small) { return beSmallPhone ? small : normal; }

  static std::string int_string(int n);
  /// The integer at the start of the text; -100 for an empty one.
  static int string_int(const std::string& s);
  /// Empty pieces are kept. An empty delimiter gives one piece per character.
  static std::vector<std::string> split(const std::string& s, const std::string& delim);

  static bool contain(const std::vector<int>& list, int value);
  static bool hasElement(const std::vector<int>& list, int value) { return contain(list, value); }
  /// -1 when absent.
  static int getIndexOfList(const std::vector<int>& list, int value);
  /// Keeps the first of each value.
  static void removeSame(std::vector<int>& list);
  /// The cell indexes that are not in the list, ascending.
  static std::vector<int> getVisibleList(const std::vector<int>& hidden);
  static void print(const std::vector<int>& list, const std::string& name);

  /// Takes moves or seconds off those left, down to 0.
  static void spend(int amount);
  /// Brings `userprog` up to date with the score.
  static float getUserProg();
  static int getStarRate();
  /// Whether a level starts without the gift offer. May be called from any thread.
  static bool isGuideLevel();

  static void playSound(SoundId id);
  /// Stops the music, and starts it afresh for `kGameMusic`. The caller tests the music switch.
  static void playMusic(int id);
  static void stopMusic();

  /// Tells the Java side how many levels are open.
  static void submitLevels(int n);
  /// Asks the Java side where its native ad ends, in screen pixels.
  static int get_Y_Button();
};
