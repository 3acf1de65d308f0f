/*
 * Moves an offer's panel down from 1.5 window heights to the middle and back up, and sets the
 * counter for the reward.
 */
#include "dialogs/OfferDialog.h"

#include "game/GameScene.h"
#include "state/Layout.h"

Sprite* OfferDialog::addPanel(std::string_view image) {
  return addAt(this, Flag::getSpriteByTex(image), Flag::windowPoint(0.5f, 1.5f));
}

engine::Action OfferDialog::drop() const { return slide(0.4f, {0, -sizeX.height}); }

engine::Action OfferDialog::bounce() {
  // Up 40 and down 25 leaves the panel 15 above where the drop ended.
  return act::sequence(slide(0.1f, {0, 40}), slide(0.2f, {0, -25}));
}

void OfferDialog::Move_back(Node* panel, float seconds, Callback then) const {
  panel->run(act::sequence(slide(seconds, {0, sizeX.height}), act::call(std::move(then))));
}

void OfferDialog::grant(int movesOrSeconds) {
  Flag::FLAG_GAME_MOVE_TIME = movesOrSeconds;
  Flag::FLAG_UPDATE_MOVETIME = true;
  GameScene::resumeAfterReward();
}
