package zembrovalia;

import java.nio.charset.Charset;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** The game in libzembrovalia.so. It can be played once in a process. */
final class NativeGame {
  private static final int SECONDS_TO_CLOSE = 10;

  private NativeGame() {}

  /** Must come before any native method is called. */
  static void load() {
    System.loadLibrary("zembrovalia");
  }

  /** Plays on this thread, calling the methods of {@code activity}, and returns the exit code. */
  static int play(Class<?> activity, List<String> options) {
    // On SIGTERM the game must have closed before the machine unloads it.
    CountDownLatch closed = new CountDownLatch(1);
    Runtime.getRuntime().addShutdownHook(new Thread(() -> quitAndAwait(closed)));

    // Options hold paths, which the system wants in its own encoding rather than in JNI's.
    Charset system = Charset.forName(System.getProperty("native.encoding", "UTF-8"));
    try {
      return run(activity, options.stream().map(o -> o.getBytes(system)).toArray(byte[][] ::new));
    } finally {
      closed.countDown();
    }
  }

  /** Makes {@link #play} return soon; for any thread. */
  static native void quit();

  /** In pixels; 0 unless the game is running. */
  static native int screenHeight();

  private static native int run(Class<?> activity, byte[][] options);

  private static void quitAndAwait(CountDownLatch closed) {
    quit();
    try {
      closed.await(SECONDS_TO_CLOSE, TimeUnit.SECONDS);
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
    }
  }
}
