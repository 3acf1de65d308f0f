#pragma once

#include "autoplay/Options.h"

namespace autoplay {

/// Saves the opening board of each level, with the first seed, as CHAPTER-LEVEL.png. Throws when
/// that fails; a refused level has no picture.
void saveShots(const Options& options);

}  // namespace autoplay
