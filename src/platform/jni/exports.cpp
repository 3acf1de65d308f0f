// The native methods of the classes in java/.

#include <dlfcn.h>
#include <jni.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <shared_mutex>

#include "app/StartHook.h"
#include "platform/desktop/GameHost.h"
#include "platform/desktop/Options.h"
#include "platform/jni/JniActivity.h"
#include "platform/sdl/EventPump.h"

namespace platform {
namespace {

std::atomic<bool> quitRequested = false;

/// Keeps the engine from coming or going under a call from another thread.
std::shared_mutex runningMutex;
// Guarded by runningMutex: written under the exclusive lock and read under a shared one.
bool running = false;

void setRunning(bool isRunning) {
  const std::unique_lock lock(runningMutex);
  running = isRunning;
}

void requestQuit() {
  // Set before running is looked at: a quit that arrives during the launch wakes nothing, but
  // run() is still handed the flag afterwards.
  quitRequested = true;
  const std::shared_lock lock(runningMutex);
  if (running) EventPump::wake();
}

template <class Result>
Result askRunningGame(Result (*question)(), Result otherwise) {
  // Held until the question is answered, so that setRunning(false), and with it the end of the
  // host, waits for the answer.
  const std::shared_lock lock(runningMutex);
  return running ? question() : otherwise;
}

std::filesystem::path libraryFile() {
  Dl_info library;
  // The address of an object in this library leads dladdr to the file it was loaded from; running
  // merely serves as one.
  if (dladdr(&running, &library) == 0) return {};
  std::error_code error;
  return std::filesystem::canonical(library.dli_fname, error);
}

std::vector<std::string> stringsOf(JNIEnv& java, jobjectArray array) {
  std::vector<std::string> strings;
  for (jsize i = 0; i < java.GetArrayLength(array); ++i) {
    const auto bytes = static_cast<jbyteArray>(java.GetObjectArrayElement(array, i));
    // Sized from the array and then filled in place, so no terminating zero is needed in the Java
    // bytes.
    std::string& text = strings.emplace_back(java.GetArrayLength(bytes), '\0');
    java.GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                            reinterpret_cast<jbyte*>(text.data()));
    // The references would otherwise pile up, one for each argument, until the native call
    // returns, which is when the game ends.
    java.DeleteLocalRef(bytes);
  }
  return strings;
}

ExitCode play(JNIEnv& java, jclass activityClass, jobjectArray arguments) {
  const auto parsed = parseOptions(stringsOf(java, arguments), libraryFile());
  const Options* options = std::get_if<Options>(&parsed);
  if (!options) return std::get<ExitCode>(parsed);

  // Declared before the host, so that it is destroyed after the host that was launched with it.
  JniActivity activity(java, activityClass);
  const std::unique_ptr<GameHost> host = GameHost::launch(*options, activity, &java);
  if (!host) return EXIT_FAILURE;
  setRunning(true);
  host->run(quitRequested);
  // Has to come before the host is destroyed on return: it waits for callers that hold the shared
  // lock, and later ones get their fallback answer.
  setRunning(false);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace platform

extern "C" {

JNIEXPORT jint JNICALL Java_zembrovalia_NativeGame_run(JNIEnv* java, jclass, jclass activityClass,
                                                       jobjectArray arguments) {
  return platform::play(*java, activityClass, arguments);
}

JNIEXPORT void JNICALL Java_zembrovalia_NativeGame_quit(JNIEnv*, jclass) {
  platform::requestQuit();
}

JNIEXPORT jint JNICALL Java_zembrovalia_NativeGame_screenHeight(JNIEnv*, jclass) {
  return platform::askRunningGame<int>(
      [] { return static_cast<int>(engine::display().screenSize().height); }, 0);
}

JNIEXPORT jboolean JNICALL Java_zembrovalia_GameActivity_beGuideLevel(JNIEnv*, jobject) {
  // Without a game there is no gift to offer, which is what a guide level means to the activity.
  return platform::askRunningGame(beGuideLevel, true);
}

}  // extern "C"
