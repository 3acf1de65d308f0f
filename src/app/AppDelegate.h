#pragma once

#include "engine/Application.h"

/// Launches the game, and holds it and its music while it is in the background.
class AppDelegate : public engine::Application {
 public:
  void onConfigureSurface() override;
  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;

 private:
  /// Into Flag, for every scene to come.
  static void measureWindow();
};
