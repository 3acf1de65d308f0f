#pragma once

// What the music and sound check boxes do, on the title screen and in the pause dialog alike:
// save the setting, apply it and click.

void switchMusic(bool on);
void switchSound(bool on);
