#pragma once

#include <optional>
#include <string>

namespace autoplay {

/// What is wrong, if anything is.
using Breach = std::optional<std::string>;

/// Checks what must hold of a board at rest: each cell's marks agree with the grids and with the
/// sprites on it; each candy stands whole on the centre of one cell; nothing is still reserved,
/// booming or grouped; no virus is still being born and no box is still jumping; no special that
/// the move bonus queued is left.
Breach checkRestingBoard();

}  // namespace autoplay
