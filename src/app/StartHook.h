#pragma once

/// What the platform calls once, before anything else. It makes the application.
void zembrovalia_start(void* javaEnvironment);

/// The game's half of the activity's native method: whether the chosen level starts without the
/// gift offer. May be called from any thread.
bool beGuideLevel();
