#pragma once

#include <functional>
#include <string_view>

#include "state/EngineNames.h"

class Candy;

/// The visual effects of the specials, and what a new special does once it has grown.
class Boom {
 public:
  Boom() = delete;

  /// How far a banner rises.
  static constexpr Vec2 kBannerRise{0, 100};

  static void makeGrownAction(Candy* candy);
  static void onActionFinishing(Candy* candy);

  /// The beam of a line special; upright unless `rotated`.
  static void makeHengShuAction(int colour, Vec2 pos, bool rotated);
  /// A looping effect at the node's centre.
  static void addWaitingAnimaiton(Node* node, std::string_view csb);
  /// Stars where a fruit arrives.
  static void makeStarPartical(Vec2 pos);
  /// The explosion over the whole board.
  static void makeKingBombPartical(Vec2 pos);
  /// The flash where a colour bomb's particle arrives.
  static void makeKingHitPartical(Vec2 pos);
  /// The two halves of a colour bomb's start.
  static void makeKingStartBoomX(Vec2 pos);
  static void makeKingStartBoom(Vec2 pos);
  /// The flash of a special being made.
  static void makeSpMakingAction(Node* parent, Vec2 pos);
  /// A glowing particle that plays `flight`, calls back and goes.
  static void makeFlyingPartical(Vec2 from, float scale, engine::Action flight,
                                 std::function<void()> arrived);
  static Sprite* makeBanner(Node* parent, std::string_view frame, Vec2 pos);
};
