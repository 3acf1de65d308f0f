package zembrovalia;

import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;

/**
 * Hosts the game, which finds the public methods below by name. It shows no advertising and uses no
 * network: it logs each call, and reports as ready only the kinds of ad that --ads names.
 */
public final class GameActivity {
  private static final List<String> AD_KINDS = List.of("gift", "video", "native", "pop");
  private static final int WRONG_USAGE = 2;
  /** As a share of the screen's height; it leaves room for the title plate above the buttons. */
  private static final double BUTTON_ROW = 0.2;

  private static final GameActivity instance = new GameActivity();
  private static final Set<String> readyAds = ConcurrentHashMap.newKeySet();

  static {
    NativeGame.load();
  }

  private GameActivity() {}

  public static void main(String[] arguments) {
    List<String> options = new ArrayList<>();
    for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext();) {
      String argument = rest.next();
      if (argument.equals("--ads")) {
        setReady(rest.hasNext() ? rest.next() : "");
      } else if (argument.startsWith("--ads=")) {
        setReady(argument.substring("--ads=".length()));
      } else {
        options.add(argument);
      }
    }
    System.exit(NativeGame.play(GameActivity.class, options));
  }

  /** Whether the chosen level starts without a gift offer; for any thread. */
  public native boolean beGuideLevel();

  /** The object on which the game calls the methods that are not static. */
  public static Object getObj() {
    log("getObj()");
    return instance;
  }

  // Advertising.

  public static boolean beGiftAvailable() {
    return isReady("beGiftAvailable", "gift");
  }

  public static void show_full() {
    log("show_full()");
  }

  public static boolean can_PlayVideo() {
    return isReady("can_PlayVideo", "video");
  }

  public static void play_Video() {
    log("play_Video()");
  }

  public static boolean getPopOccur() {
    return isReady("getPopOccur", "pop");
  }

  public void ShowPopAd_New_End() {
    log("ShowPopAd_New_End()");
  }

  public boolean ad_on_loading() {
    return isReady("ad_on_loading", "native");
  }

  public boolean ad_on_paused() {
    return isReady("ad_on_paused", "native");
  }

  public boolean ad_on_win_fail() {
    return isReady("ad_on_win_fail", "native");
  }

  public void native_hide() {
    log("native_hide()");
  }

  /** Where the dialogs put their buttons beside a native ad, in pixels from the bottom. */
  public static int get_Y_Button() {
    int y = (int) (NativeGame.screenHeight() * BUTTON_ROW);
    log("get_Y_Button() = " + y);
    return y;
  }

  public static void showIcon() {
    log("showIcon()");
  }

  public static void hideIcon() {
    log("hideIcon()");
  }

  public static void iconAdClick() {
    log("iconAdClick()");
  }

  // Reports.

  public static void level_start(int chapter, int level) {
    log("level_start(" + chapter + ", " + level + ")");
  }

  public static void level_win(int chapter, int level) {
    log("level_win(" + chapter + ", " + level + ")");
  }

  public static void level_fail(int chapter, int level) {
    log("level_fail(" + chapter + ", " + level + ")");
  }

  public void submitLevels(int openLevels) {
    log("submitLevels(" + openLevels + ")");
  }

  // Buttons and keys.

  public static void rate() {
    log("rate()");
  }

  public void rank() {
    log("rank()");
  }

  /** The back key while the game is still loading. */
  public static void XXX() {
    log("XXX()");
  }

  public static void MyExit() {
    log("MyExit()");
    NativeGame.quit();
  }

  private static void setReady(String list) {
    List<String> kinds = List.of(list.split(",", -1));
    if (!AD_KINDS.containsAll(kinds)) {
      System.err.println("error: --ads: expected some of " + String.join(",", AD_KINDS));
      System.exit(WRONG_USAGE);
    }
    readyAds.addAll(kinds);
  }

  private static boolean isReady(String method, String kind) {
    boolean ready = readyAds.contains(kind);
    log(method + "() = " + ready);
    return ready;
  }

  private static void log(String call) {
    System.out.println("activity: " + call);
  }
}
