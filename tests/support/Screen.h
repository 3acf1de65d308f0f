#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "platform/headless/HeadlessRig.h"
#include "state/EngineNames.h"

/// Reads the running scene as a player would: by its pictures and texts.
namespace screen {

/// The running scene's layer, if it is a T.
template <class T>
T* showing() {
  return dynamic_cast<T*>(engine::stage().runningScene()->children().front().get());
}

/// The sprites of that frame or picture file, hidden or not, back to front.
std::vector<Sprite*> findAll(std::string_view picture);
/// The foremost of them; throws when there is none.
Sprite* find(std::string_view picture);
bool shows(std::string_view picture);
/// In the window.
Vec2 middleOf(const Node* node);
inline Vec2 middleOf(std::string_view picture) { return middleOf(find(picture)); }

// What is visible under a node, back to front.
std::vector<std::string> picturesIn(const Node* root);
std::vector<std::string> textsIn(const Node* root);

}  // namespace screen

/// How many calls have reached that method of the activity.
int timesCalled(const platform::HeadlessRig& rig, std::string_view method);
