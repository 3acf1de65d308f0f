#pragma once

#include <array>

#include "engine/Action.h"
#include "engine/Object.h"

namespace engine {

/// One thing that a node does over time. The node holds it until it ends, and the scheduler until
/// the step is over, so it may end while it runs.
struct Task : Object {
  /// In the order in which a step runs them.
  enum class Kind { Action, Update, Timer };

  Task(Node& owner, Kind kind, Action motion, int tag)
      : node(&owner), kind(kind), tag(tag), motion(std::move(motion)) {}

  void end();

  /// Null once the task has ended.
  Node* node;
  Kind kind;
  int tag;
  /// An update has none.
  Action motion;
};

/// Runs the tasks of the nodes on stage, each kind in the order in which they were started.
class Scheduler {
 public:
  /// The task runs from the next step on.
  void start(Handle<Task> task) { starting_.push_back(std::move(task)); }
  void step(float seconds);
  Vector<Node> pauseActions();

 private:
  static void run(Task& task, float seconds);
  Vector<Task>& running(Task::Kind kind) { return running_[static_cast<std::size_t>(kind)]; }

  Vector<Task> starting_;
  std::array<Vector<Task>, 3> running_;
};

}  // namespace engine
