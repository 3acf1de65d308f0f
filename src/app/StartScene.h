#pragma once

#include <functional>
#include <string_view>

#include "engine/Widgets.h"
#include "state/EngineNames.h"

/// The title screen: play, the music and sound switches, and the rating.
class StartScene : public Layer {
 public:
  static StartScene* create() { return engine::create<StartScene>(); }
  static Scene* createScene() { return Scene::holding(create()); }

  static void Rate_GooglePlay();
  /// Opens the leaderboard.
  static void Rank_GooglePlay();

  bool init() override;

 protected:
  void onKeyReleased() override;

 private:
  Node* addButton(std::string_view image, Vec2 position, std::function<void()> action);
  /// The box is checked while its setting is off.
  void addSwitch(std::string_view box, std::string_view mark, Vec2 position, bool on,
                 void (*apply)(bool on));
  void addPlayButton();
  void addBottomRow();
  /// Sets Flag::Len and Flag::Y_button, which later scenes lay themselves out by.
  static void measureLayout();

  static void makeScale_Play(Node* button);
  /// The endless pulse.
  static void makeScaleAction(Node* button);
  static void SelectedEvent_Music(bool on);
  static void SelectedEvent_Sound(bool on);

  Node* playButton = nullptr;
};
