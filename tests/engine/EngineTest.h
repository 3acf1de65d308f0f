#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/headless/HeadlessRig.h"
#include "support/ScratchFolder.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << point.x << ", " << point.y; }

MATCHER_P2(IsAt, x, y, "") { return (arg - Vec2{float(x), float(y)}).length() < 0.01f; }

/// An empty running scene of 480 x 800 points, and an assets folder of the test's own.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { stage().runFirstScene(scene); }

  Node* addNode(Node* parent = nullptr, int zOrder = 0) {
    return (parent ? parent : scene)->addChild(create<Node>(), zOrder);
  }

  /// A callback that writes `word` into the diary.
  std::function<void()> note(const std::string& word) {
    return [this, word] { diary += word + " "; };
  }

  std::string takeDiary() { return std::exchange(diary, {}); }

  std::string diary;
  ScratchFolder files;
  platform::HeadlessRig rig{{.assetsFolder = files.path() / "assets"}};
  Scene* scene = create<Scene>();
};

}  // namespace engine
