#pragma once

#include <functional>

#include "state/EngineNames.h"

/// The listener of `onTap`, for a button that has something to add to it.
engine::TouchListener tapListener(Node* button, std::function<void()> action);

/// Makes a node a button, hidden or not. It pulses under a touch and swallows it; wherever the
/// finger is lifted, the button sound and then the action follow.
void onTap(Node* button, std::function<void()> action);
