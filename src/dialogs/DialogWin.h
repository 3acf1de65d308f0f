#pragma once

#include "dialogs/ResultDialog.h"

/// Celebrates a won level and records its best score; leads to the map, the same level or the next.
class DialogWin : public ResultDialog {
 public:
  DialogWin() : ResultDialog(Veil::Dark) {}
  static DialogWin* create() { return engine::create<DialogWin>(); }
  static DialogWin* make();

  bool init() override;

  static inline Handle<Sprite> bg;

 private:
  void makeUi_panel() override;
  void makeUi_native() override;
  /// At these fractions of the plate's size.
  void addScores(Node* plate, Vec2 scoreAt, Vec2 bestAt) const;
  static void addStarRate_new(Node* panel, int stars);
  static void addStarRate_native_new(Node* plate, int stars);

  // The pop-ins of the left and of the right button.
  static void makeScale_1(Node* button);
  static void makeScale_2(Node* button);

  /// Moves on to the next level; beyond `lastChapter` there is only that chapter's last.
  static void chooseNextLevel(int lastChapter);

  static void playDelayAction(float d, float fx, float fy, float scale);
  static void play_csb_success(Node* parent, Vec2 pos, float scale);

  /// The best score as it was before this win.
  int bestScore = 0;
};
