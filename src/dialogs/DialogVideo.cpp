/*
 * Runs a timed offer of a video for more moves or seconds. make starts the ticks, func ignores
 * them until Move_out has cleared isMoving, and an expired countdown raises flag_update_over,
 * which decline clears. Accepting slides the panel out first and only then runs reward.
 */
#include "dialogs/DialogVideo.h"

#include "game/GameScene.h"
#include "state/JavaCall.h"
#include "state/Layout.h"

namespace {

constexpr int kRewardSeconds = 15;
constexpr float kTickSeconds = 0.01f;
// 1000 ticks of 0.01 s make a countdown of 10 s.
constexpr int kTicks = 1000;

bool isTimeLevel() { return Flag::flag_mode_move_or_time == MODE_TIME; }

}  // namespace

// Both flags are static and outlive a dialog, so a new offer has to reset them.
DialogVideo::DialogVideo() {
  isMoving = true;
  flag_update_over = false;
}

DialogVideo* DialogVideo::make() {
  DialogVideo* offer = create();
  offer->scheduleEvery(kTickSeconds, [offer](float) { offer->func(); });
  return offer;
}

bool DialogVideo::can_Play_Video() { return callJava({"can_PlayVideo", "()Z"}); }

void DialogVideo::play_Video() { callJava({"play_Video", "()V"}); }

void DialogVideo::makeUi() {
  bg = addPanel(isTimeLevel() ? "dialog_video_t.png" : "dialog_video_m.png");
  // Closing stays possible while an accepted offer slides out, as does running out of time.
  AddSpriteButton(bg, "btn_close.png", kCloseAt, decline);
  Node* video = AddSpriteButton(bg, "btn_video.png", kAcceptAt,
                                exitBy([this] { Move_back(bg, 0.3f, reward); }));
  awaitPopIn(video, kFirstButtonTag);

  const Size size = bg->contentSize();
  addAt(bg, Flag::getSpriteByTex("prog0.png"), size.at(0.518f, 0.27f));
  progressBar = addAt(bg, engine::ProgressBar::create("prog1.png"), size.at(0.518f, 0.273f));
  progressBar->setPercentage(100);

  Flag::FLAG_TOUCH_SWAP_EN = false;
  Move_out(bg);
}

void DialogVideo::Move_out(Node* panel) const {
  // The button is found again by the tag that makeUi passes to awaitPopIn, so that call has to
  // come before Move_out.
  const auto popVideoButton = [panel] { makeScale_1(panel->childWithTag(kFirstButtonTag)); };
  panel->run(act::sequence(drop(), act::call(popVideoButton), bounce(),
                           act::call([] { isMoving = false; })));
}

void DialogVideo::makeScale_1(Node* button) {
  button->run(popIn(button, 1, {.growSeconds = 0.15f, .settleSeconds = 0.08f}));
}

void DialogVideo::func() {
  if (isMoving || tickCount >= kTicks) return;
  ++tickCount;
  progressBar->setPercentage(100.f * (kTicks - tickCount) / kTicks);
  // Reached once per offer, as later ticks return at the top; a flag that decline has cleared
  // stays cleared.
  if (tickCount == kTicks) flag_update_over = true;
}

void DialogVideo::decline() {
  flag_update_over = false;
  // Once reward has dismissed the offer, a late call must not fail the resumed level.
  if (!GameScene::dialogVideo) return;
  dismiss(GameScene::dialogVideo);
  Flag::FLAG_TOUCH_SWAP_EN = true;
  GameScene::STATE_OF_GAME = STATE_FAIL;
}

void DialogVideo::reward() {
  grant(isTimeLevel() ? kRewardSeconds : kRewardMoves);
  dismiss(GameScene::dialogVideo);
  play_Video();
}
