#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "state/EngineNames.h"

/// The preloader, and the first scene: it loads the sheets and the commonest sounds, a little in
/// each frame, and then gives way to the title screen.
class HelloWorld : public Layer {
 public:
  static HelloWorld* create() { return engine::create<HelloWorld>(); }
  static Scene* createScene() { return Scene::holding(create()); }

  bool init() override;
  void update(float seconds) override;

 protected:
  void onKeyReleased() override;

 private:
  void addResIntoList();
  void loadingCallBack() { ++sum; }
  void loadNext();
  bool isDone() const;

  /// The pictures that are read in the background.
  std::vector<std::string> reslist;
  /// Pictures that have arrived, or have failed to.
  std::size_t sum = 0;
  /// Starts again from 0 after the last load.
  int loadFrameCount = 0;
  /// Frames from one load to the next.
  int loadStep = 5;
  std::size_t sheetIndex = 0;
  std::size_t soundIndex = 0;
};
