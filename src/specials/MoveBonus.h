#pragma once

#include "board/Candy.h"

/// Spends the moves or seconds that a won level has left: under a banner, particles fly to candies
/// and make specials of them; then all specials go off, one at a time.
class MoveBonus : public Sprite {
 public:
  MoveBonus();
  static MoveBonus* create() { return engine::create<MoveBonus>(); }
  static void make();
  /// The moves or seconds left.
  static int check();
  /// Appends plain candies at random, one per move or started 5 seconds, and then all specials.
  static void getMoveBonusList(Vector<Candy>& list);

  /// Queues a special that the bonus itself has brought about.
  static void addLatecomer(Candy* special);
  /// Some of those came too many to be queued, and stay on the board.
  static bool hasTurnedLatecomersAway();

  void update(float seconds) override;

  /// Bonus runs in this level: 0 or 1.
  static inline int TIMES = 0;
  /// The candies to set off, and the cells that the flights aim at.
  static inline Vector<Candy> listMoveBonus;
  static inline CubeList listMoveBonus_cube;
  /// The number of flights, and of those that have landed on a plain candy and on a special.
  static inline int size_movebonus = 0;
  static inline int sizeOfCandy_Common = 0;
  static inline int sizeOfCandy_sp = 0;
  /// Flights are being launched, and the frames since that began.
  static inline bool flag_turn_special = false;
  static inline int TIMES_TURN = 0;
  /// A flight has landed since they were last counted.
  static inline bool flag_check = false;
  /// All flights have landed, and the frames since then.
  static inline bool fly_over = false;
  static inline int CNT = 0;
  /// The specials are going off; they all have.
  static inline bool flag_start = false;
  static inline bool FLAG_MOVEBONUS_OVER = false;

 private:
  /// The banner, and its end.
  void doAction();
  void endAction(Sprite* banner);
  void chooseTargets();
  void launchFlight();
  static void makeBonusPartical(Vec2 from, Vec2 to, Cube* cell);
  static void landOn(Cube* cell);
  static void makeSpecial(int colour, Vec2 pos);
  static void startFiring();
  static void fireNext();
  void finish();

  static inline int latecomers = 0;
  /// The target of the next flight.
  int bonusIndex = 0;
};
