#pragma once

#include <optional>
#include <string>

#include "board/Candy.h"

namespace autoplay {

/// What is wrong, if anything is.
using Breach = std::optional<std::string>;

/// Checks what must hold of a board at rest: each cell's marks agree with the grids and with the
/// sprites on it; each candy stands whole on the centre of one cell; nothing is still reserved,
/// booming or grouped; no virus is still being born and no box is still jumping.
Breach checkRestingBoard();

/// At a win after the move bonus, no line special or bomb stands on the board: the bonus has set
/// them all off, but for those in `boxed`, whose boxes took its hits, and unless it made more than
/// it may set off.
Breach checkMoveBonus(const Vector<Candy>& boxed);

}  // namespace autoplay
