#pragma once

#include "autoplay/Player.h"

namespace autoplay {

/// Drags, taps, cancels, pauses and goes to the background at any frame, on a Java side that
/// answers at random. When it tires it plays on like the plain player.
class Monkey : public Player {
 public:
  /// Must be made before the level is entered.
  Monkey(Game& game, std::uint64_t seed);

  void act() override;
  bool takesOffers() const override { return !isTired(); }

 private:
  bool isTired() const;
  void meddle();
  void moveFinger();
  void pressDown(Vec2 location);
  void tapSomething(const Node* root);
  void setBackground(bool inBackground);
  void calmDown();
  Vec2 anywhereOnBoard();

  int frames_ = 0;
  /// One frame in so many sees it do something.
  int pace_;
  bool inBackground_ = false;
  std::optional<Vec2> finger_;
};

}  // namespace autoplay
