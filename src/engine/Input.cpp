/*
 * Finds a scene's listeners from front to back and passes events to them. `touchBegan` asks each
 * in turn and remembers those that claim the touch; later events go to these alone, until the
 * touch ends or is cancelled.
 */
#include "engine/Input.h"

namespace engine {
namespace {

/// Takes a copy of the list, since a handler may end the touch.
template <class Handler, class... Arguments>
void tell(std::vector<std::weak_ptr<TouchListener>> claimants, Handler TouchListener::*event,
          Arguments... arguments) {
  for (const auto& claimant : claimants) {
    const auto listener = claimant.lock();
    // The locked pointer keeps the listener alive during its own call, even if the handler removes
    // its node.
    if (listener && (*listener).*event) ((*listener).*event)(arguments...);
  }
}

}  // namespace

template <class Listener>
void Input::collect(const Node& node, std::shared_ptr<Listener> Node::*kind,
                    Listeners<Listener>& found) {
  // Children are painted after their parent and in list order, so the reverse order, parent last,
  // runs front to back.
  for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child) {
    collect(**child, kind, found);
  }
  if (node.*kind) found.push_back(node.*kind);
}

void Input::touchBegan(const Node& scene, Vec2 location) {
  // One touch is followed at a time; a new one cancels what is left of the last.
  touchCancelled();
  Listeners<TouchListener> candidates;
  collect(scene, &Node::touchListener_, candidates);
  for (const auto& candidate : candidates) {
    const auto listener = candidate.lock();
    if (!listener || !listener->began(location)) continue;
    claimants_.push_back(candidate);
    if (listener->swallows) break;
  }
}

void Input::touchMoved(Vec2 location) { tell(claimants_, &TouchListener::moved, location); }

void Input::touchEnded(Vec2 location) {
  // The list is emptied before the handlers run, so a touch begun by one of them is not wiped out.
  tell(std::exchange(claimants_, {}), &TouchListener::ended, location);
}

void Input::touchCancelled() { tell(std::exchange(claimants_, {}), &TouchListener::cancelled); }

void Input::backKeyReleased(const Node& scene) {
  Listeners<std::function<void()>> listeners;
  collect(scene, &Node::backKeyListener_, listeners);
  for (const auto& listener : listeners) {
    if (const auto released = listener.lock()) (*released)();
  }
}

}  // namespace engine
