/*
 * Keeps the node tree, its drawing order and each node's tasks and listeners. Adding a child to a
 * node on stage starts the tasks of its whole subtree; removal ends them and drops the listeners.
 * Tasks added off stage wait in the node until it enters. Removed nodes are autoreleased, so a
 * node can remove itself from its own callback.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Painter.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

bool hasTask(const Vector<Task>& tasks, Task::Kind kind) {
  return std::any_of(tasks.begin(), tasks.end(),
                     [=](const Handle<Task>& task) { return task->kind == kind; });
}

}  // namespace

Node::~Node() {
  // Other handles may keep a child alive, so it must not be left pointing to this node.
  for (const Handle<Node>& child : children_) {
    child->parent_ = nullptr;
    child->retire();
  }
}

void Node::adopt(Node* child, int zOrder) {
  if (!child) return;
  child->removeFromParent();
  child->parent_ = this;
  child->zOrder_ = zOrder;
  // Among equal z orders the later arrival lies in front. Children with (z, arrival) of (0, 1) and
  // (1, 2) take a new (0, 3) between them.
  child->arrival_ = nextArrival_++;
  insertInOrder(child);
  if (scheduler_) child->enterStage(*scheduler_);
}

void Node::insertInOrder(Handle<Node> child) {
  const auto isBehind = [](const Handle<Node>& a, const Handle<Node>& b) {
    return std::pair(a->zOrder_, a->arrival_) < std::pair(b->zOrder_, b->arrival_);
  };
  const auto place = std::upper_bound(children_.begin(), children_.end(), child, isBehind);
  children_.insert(place, std::move(child));
}

void Node::removeFromParent() {
  if (!parent_) return;
  // The parent's list may hold the last handle; without this the erasure could destroy the node in
  // the middle of the method.
  autorelease();
  std::erase(std::exchange(parent_, nullptr)->children_, this);
  retire();
}

void Node::removeAllChildren() {
  for (const Handle<Node>& child : std::exchange(children_, {})) {
    child->autorelease();
    child->parent_ = nullptr;
    child->retire();
  }
}

Node* Node::childWithTag(int tag) const {
  for (const Handle<Node>& child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

void Node::setZOrder(int zOrder) {
  // The new order is stored even without a parent. `arrival_` stays, so the node returns to its
  // old place among equals when its z order is set back.
  if (std::exchange(zOrder_, zOrder) == zOrder || !parent_) return;
  // Holds the node while it is in no list.
  Handle<Node> self = this;
  std::erase(parent_->children_, this);
  parent_->insertInOrder(std::move(self));
}

void Node::enterStage(Scheduler& scheduler) {
  scheduler_ = &scheduler;
  for (const Handle<Task>& task : tasks_) scheduler.start(task);
  // A copy, because an onEnter may add and remove nodes.
  for (const Handle<Node>& child : Vector<Node>(children_)) {
    // An earlier `onEnter` may have removed this node, moved the child elsewhere, or already
    // brought it on stage.
    if (isOnStage() && child->parent_ == this && !child->isOnStage()) child->enterStage(scheduler);
  }
  // Runs after the children's, so they are ready when the parent enters.
  if (isOnStage()) onEnter();
}

void Node::retire() {
  scheduler_ = nullptr;
  actionsPaused_ = false;
  // The list is emptied first, so ending a task cannot disturb the loop.
  for (const Handle<Task>& task : std::exchange(tasks_, {})) task->end();
  touchListener_.reset();
  backKeyListener_.reset();
  onRemoved();
  for (const Handle<Node>& child : children_) child->retire();
}

Transform Node::placement() const {
  return Transform::placing(position_, scale_, rotation_, contentSize_.at(anchor_.x, anchor_.y));
}

Transform Node::windowPlacement() const {
  // The node's own placement applies first, then each ancestor's up to the root.
  return parent_ ? parent_->windowPlacement() * placement() : placement();
}

Rect Node::boundingBox() const { return Rect::around(placement().corners({{}, contentSize_})); }

Vec2 Node::toLocal(Vec2 windowPoint) const {
  return windowPlacement().inverse().apply(windowPoint);
}

Vec2 Node::toWindow(Vec2 localPoint) const { return windowPlacement().apply(localPoint); }

bool Node::hitTest(Vec2 windowPoint) const {
  return Rect{{}, contentSize_}.contains(toLocal(windowPoint));
}

void Node::addTask(Handle<Task> task) {
  if (scheduler_) scheduler_->start(task);
  tasks_.push_back(std::move(task));
}

void Node::run(Action action, int tag) {
  addTask(new Task(*this, Task::Kind::Action, std::move(action), tag));
}

bool Node::stopActions(int tag) {
  for (const Handle<Task>& task : tasks_) {
    if (task->kind != Task::Kind::Action || task->tag != tag) continue;
    task->end();
    // Its callbacks may hold the last handle to this node.
    task->autorelease();
  }
  return std::erase_if(tasks_, [](const Handle<Task>& task) { return !task->node; }) > 0;
}

bool Node::hasActions() const { return hasTask(tasks_, Task::Kind::Action); }

void Node::resumeActions() { actionsPaused_ = false; }

void Node::scheduleUpdate() {
  // A second request changes nothing, so a node is not updated twice a step.
  if (hasTask(tasks_, Task::Kind::Update)) return;
  addTask(new Task(*this, Task::Kind::Update, nullptr, kNoTag));
}

void Node::scheduleEvery(float seconds, std::function<void(float)> callback) {
  // Its own kind keeps the timer out of `stopActions` and `hasActions`.
  addTask(new Task(*this, Task::Kind::Timer, act::every(seconds, std::move(callback)), kNoTag));
}

void Node::listenToTouches(TouchListener listener) {
  // Replaces any earlier listener; weak pointers that `Input` holds to the old one then expire.
  touchListener_ = std::make_shared<TouchListener>(std::move(listener));
}

void Node::listenToBackKey(std::function<void()> released) {
  backKeyListener_ = std::make_shared<std::function<void()>>(std::move(released));
}

void Node::paint(Painter& painter) const {
  // Hides the whole subtree, since the children are painted from here.
  if (!visible_ || opacity_ <= 0) return;
  Painter own = painter.within(placement(), opacity_);
  draw(own);
  for (const Handle<Node>& child : children_) child->paint(own);
}

}  // namespace engine
