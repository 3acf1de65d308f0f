package zembrovalia;

import java.io.PrintStream;
import java.util.Arrays;
import java.util.List;

/** Runs the game under the kind of activity that the first argument names. */
final class TestHost {
  /** An activity class with none of the methods. */
  static final class Bare {}

  public static void main(String[] arguments) {
    String[] options = Arrays.copyOfRange(arguments, 1, arguments.length);
    switch (arguments[0]) {
      case "bare":
        NativeGame.load();
        System.exit(NativeGame.play(Bare.class, List.of(options)));
        break;
      case "throwing":
        makeEveryCallThrow();
        GameActivity.main(options);
        break;
      default:
        keepAskingForGuideLevel();
        GameActivity.main(options);
    }
  }

  /** Each method logs its call, so a log that throws makes them all throw; getObj at times. */
  private static void makeEveryCallThrow() {
    System.setOut(new PrintStream(System.out) {
      private int objectRequests = 0;

      @Override
      public void println(String line) {
        if (!line.contains("getObj") || ++objectRequests % 2 == 0) {
          throw new IllegalStateException(line);
        }
      }
    });
  }

  /** From a second thread, before the game starts, while it runs and after it has closed. */
  private static void keepAskingForGuideLevel() {
    GameActivity activity = (GameActivity) GameActivity.getObj();
    Thread asker = new Thread(() -> {
      try {
        for (;; Thread.sleep(50)) {
          System.out.println("second thread: " + activity.beGuideLevel());
        }
      } catch (InterruptedException e) {
        throw new IllegalStateException(e);
      }
    });
    asker.setDaemon(true);
    asker.start();
  }
}
