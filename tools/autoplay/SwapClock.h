#pragma once

namespace autoplay {

/// Times each swap in frames of play: from its start until the board opens again, the verdict is
/// taken or the move bonus begins. A pause and the background stop the count.
class SwapClock {
 public:
  /// Must be called after every frame; `swapStarts` in the frame in which a swap was counted.
  void observe(bool swapStarts);

  /// The most frames that one swap took.
  int longestSwap() const { return longestSwap_; }
  /// The most of one swap's frames in which no colour bomb's volley ran, before any shuffle.
  int longestCascade() const { return longestCascade_; }

 private:
  /// Of the swap under way; -1 once the board has opened after it.
  int swapFrames_ = -1;
  int cascadeFrames_ = 0;
  int longestSwap_ = 0;
  int longestCascade_ = 0;
  /// The shuffles of the level as the swap began.
  int shufflesBefore_ = 0;
};

}  // namespace autoplay
