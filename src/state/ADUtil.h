#pragma once

/// The game's calls to its Java activity: advertising and reports. Nothing waits for the Java
/// side. A method that it lacks is skipped, and a question then answers false.
class ADUtil {
 public:
  ADUtil() = delete;

  /// Whether the full-screen ad that pays for a gift is ready. May be called from any thread.
  static bool beGiftAvailable();
  static void Show_Full();

  /// Whether a pop-up ad is pending.
  static bool getPopXX();
  /// Shows the pending pop-up ad.
  static void Show_1_end();

  // Each announces a moment, and answers whether a native ad is shown with it. The two of the
  // dialogs also bring Flag::flag_has_pop up to date.
  static bool ad_on_loading();
  static bool ad_on_paused_X();
  static bool ad_on_win_fail_X();
  static void native_hide();

  // The icon ad of the menus.
  static void showIcon();
  static void hideIcon();
  static void iconAdClick();

  static void level_start(int chapter, int level);
  static void level_win(int chapter, int level);
  static void level_fail(int chapter, int level);
};
