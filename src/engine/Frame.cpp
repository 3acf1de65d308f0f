/*
 * Holds the one shared blank frame, 50 by 50 points in size.
 */
#include "engine/Frame.h"

namespace engine {

const Frame& Frame::blank() {
  static const Frame kBlank{"", nullptr, {{}, {100, 100}}};
  return kBlank;
}

}  // namespace engine
