#pragma once

#include "autoplay/Options.h"

namespace autoplay {

/// Plays every attempt that the options ask for and prints a JSON line for each; reasons and
/// progress go to standard error. False when one was stuck or faulty.
bool runCampaign(const Options& options);

}  // namespace autoplay
