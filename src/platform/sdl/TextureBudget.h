#pragma once

#include <vector>

namespace platform {

class SdlTexture;

/// Keeps the textures' memory in bounds on a large window, by unloading those longest unused.
class TextureBudget {
 public:
  /// Notes that `texture` is drawn in this frame.
  void use(SdlTexture& texture);
  void forget(const SdlTexture& texture);
  /// Never unloads what this frame has used.
  void endFrame();

 private:
  struct Use {
    SdlTexture* texture;
    long frame;
  };

  std::vector<Use> uses_;
  long frame_ = 0;
};

}  // namespace platform
