#include "app/StartHook.h"

#include "app/AppDelegate.h"
#include "state/Flag.h"

void zembrovalia_start(void* /*javaEnvironment*/) {
  logDebug("%s: %s", "main", __func__);
  // It lives as long as the process, and is found through Application::instance().
  new AppDelegate();
}

bool beGuideLevel() {
  // Each of the three asks the Java side anew.
  if (Flag::isGuideLevel()) logDebug("this is guide level.");
  if (!Flag::isGuideLevel()) logDebug("this is not guide level.");
  return Flag::isGuideLevel();
}
