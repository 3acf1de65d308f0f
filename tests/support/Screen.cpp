/*
 * Searches the tree of nodes under the running scene for sprites and texts. All searches go
 * through collect, whose order is back to front, so the last match is the foremost. The finders
 * include hidden nodes, while shows and the lists of pictures and texts leave them out; find can
 * therefore return a sprite for which shows answers false.
 */
#include "support/Screen.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Text.h"

namespace screen {
namespace {

enum class Hidden { Skipped, Included };

template <class T>
std::vector<T*> collect(const Node* root, Hidden hidden) {
  std::vector<T*> found;
  for (Node* child : root->children()) {
    // Skips the whole branch, so a visible node under a hidden parent is not found either.
    if (!child->isVisible() && hidden == Hidden::Skipped) continue;
    // A parent goes in before its children, which keeps the list back to front. The root itself is
    // not tested.
    if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
    std::ranges::copy(collect<T>(child, hidden), std::back_inserter(found));
  }
  return found;
}

}  // namespace

std::vector<Sprite*> findAll(std::string_view picture) {
  std::vector<Sprite*> sprites = collect<Sprite>(engine::stage().runningScene(), Hidden::Included);
  std::erase_if(sprites, [&](Sprite* sprite) {
    // A sprite may have no frame, so that is ruled out before its name is read.
    return !sprite->frame() || sprite->frame()->name != picture;
  });
  return sprites;
}

Sprite* find(std::string_view picture) {
  const std::vector<Sprite*> sprites = findAll(picture);
  if (sprites.empty()) throw std::runtime_error("not on the screen: " + std::string(picture));
  return sprites.back();
}

bool shows(std::string_view picture) {
  return std::ranges::count(picturesIn(engine::stage().runningScene()), picture) > 0;
}

Vec2 middleOf(const Node* node) { return node->toWindow(node->contentSize().centre()); }

std::vector<std::string> picturesIn(const Node* root) {
  std::vector<std::string> names;
  for (const Sprite* sprite : collect<Sprite>(root, Hidden::Skipped)) {
    if (sprite->frame()) names.push_back(sprite->frame()->name);
  }
  return names;
}

std::vector<std::string> textsIn(const Node* root) {
  std::vector<std::string> texts;
  for (const auto* text : collect<engine::Text>(root, Hidden::Skipped))
    texts.push_back(text->text());
  return texts;
}

}  // namespace screen

int timesCalled(const platform::HeadlessRig& rig, std::string_view method) {
  return static_cast<int>(
      std::ranges::count(rig.activity.calls(), method, &platform::HeadlessActivity::Call::name));
}
