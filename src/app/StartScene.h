#pragma once

#include <string_view>

#include "state/EngineNames.h"

/// The title screen: play, the music and sound switches, and the rating. Building it also sets
/// Flag::Len and Flag::Y_button, which later scenes lay themselves out by.
class StartScene : public Layer {
 public:
  StartScene() { flag_set = false; }
  static StartScene* create() { return engine::create<StartScene>(); }
  static Scene* createScene() { return Scene::holding(create()); }

  static void Rate_GooglePlay();
  /// Opens the leaderboard.
  static void Rank_GooglePlay();

  bool init() override;
  void update(float seconds) override;

 protected:
  void onKeyReleased() override;

 private:
  void addButtons();
  Node* addButton(std::string_view name, std::string_view image, Vec2 position);
  static void onButtonClick(Node* sender, std::string_view name);
  /// The play button's pop-in, and its endless pulse.
  static void makeScale_Play(Node* button);
  static void makeScaleAction(Node* button);

  void addSwitches();
  /// The box is checked while its setting is off.
  Node* addSwitch(std::string_view box, std::string_view mark, Vec2 position, bool on,
                  void (StartScene::*changed)(bool on));
  void SelectedEvent_Music(bool on);
  void SelectedEvent_Sound(bool on);

  /// The play button has popped in, and its pulse is due.
  static inline bool flag_set = false;

  Node* playButton = nullptr;
  Node* musicCheckBox = nullptr;
  Node* soundCheckBox = nullptr;
};
