/*
 * Forwards each call to Java by method name and JNI signature, so both must match the Java side
 * exactly: (II)V takes two ints and returns nothing, ()Z returns a boolean. Two members of Flag
 * are defined here as well and go the same way.
 */
#include "state/ADUtil.h"

#include "state/Flag.h"
#include "state/JavaCall.h"

namespace {

// The announcement is made first and getPopXX asked only after it, so flag_has_pop holds the
// answer given after the announcement. The return value is about the native ad, not the pop-up.
bool announceDialog(const char* method) {
  const bool hasNative = callJava(instanceMethod(method, "()Z"));
  Flag::flag_has_pop = ADUtil::getPopXX();
  return hasNative;
}

void reportLevel(const char* method, int chapter, int level) {
  callJava({method, "(II)V"}, {chapter, level});
}

}  // namespace

bool ADUtil::beGiftAvailable() { return callJava({"beGiftAvailable", "()Z"}); }
void ADUtil::Show_Full() { callJava({"show_full", "()V"}); }

bool ADUtil::getPopXX() { return callJava({"getPopOccur", "()Z"}); }
void ADUtil::Show_1_end() { callJava(instanceMethod("ShowPopAd_New_End", "()V")); }

bool ADUtil::ad_on_loading() { return callJava(instanceMethod("ad_on_loading", "()Z")); }
bool ADUtil::ad_on_paused_X() { return announceDialog("ad_on_paused"); }
bool ADUtil::ad_on_win_fail_X() { return announceDialog("ad_on_win_fail"); }

void ADUtil::native_hide() {
  Flag::flag_has_native = false;
  callJava(instanceMethod("native_hide", "()V"));
}

void ADUtil::showIcon() { callJava({"showIcon", "()V"}); }
void ADUtil::hideIcon() { callJava({"hideIcon", "()V"}); }
void ADUtil::iconAdClick() { callJava({"iconAdClick", "()V"}); }

void ADUtil::level_start(int chapter, int level) { reportLevel("level_start", chapter, level); }
void ADUtil::level_win(int chapter, int level) { reportLevel("level_win", chapter, level); }
void ADUtil::level_fail(int chapter, int level) { reportLevel("level_fail", chapter, level); }

void Flag::submitLevels(int n) { callJava(instanceMethod("submitLevels", "(I)V"), {n}); }
int Flag::get_Y_Button() { return callJava({"get_Y_Button", "()I"}); }
