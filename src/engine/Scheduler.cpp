/*
 * Moves started tasks into one list per kind, runs the lists in turn and then clears out the ended
 * tasks. A task ends by losing its node, which the loops check before touching it.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

void Task::end() {
  node = nullptr;
  if (motion) motion->breakOff();
}

void Scheduler::step(float seconds) {
  // Emptied before anything runs, so a task started during the step waits in `starting_` and can't
  // disturb the lists being walked.
  for (Handle<Task>& task : starting_) running(task->kind).push_back(std::move(task));
  starting_.clear();
  for (const Vector<Task>& tasks : running_) {
    for (const Handle<Task>& task : tasks) {
      if (task->node) run(*task, seconds);
    }
  }
  for (Vector<Task>& tasks : running_) {
    std::erase_if(tasks, [](const Handle<Task>& task) { return !task->node; });
  }
}

void Scheduler::run(Task& task, float seconds) {
  Node& node = *task.node;
  if (task.kind == Task::Kind::Update) return node.update(seconds);
  if (task.kind == Task::Kind::Action && node.actionsPaused_) return;
  if (!task.motion->advance(node, seconds)) return;
  task.end();
  // The node lets go of its handle here; the one in `running_` keeps the task alive until the
  // sweep.
  std::erase(node.tasks_, &task);
}

Vector<Node> Scheduler::pauseActions() {
  Vector<Node> nodes;
  for (const Vector<Task>* tasks : {&running(Task::Kind::Action), &starting_}) {
    for (const Handle<Task>& task : *tasks) {
      if (!task->node || task->kind != Task::Kind::Action) continue;
      task->node->actionsPaused_ = true;
      // A node with several actions is listed once.
      if (std::find(nodes.begin(), nodes.end(), task->node) == nodes.end()) {
        nodes.emplace_back(task->node);
      }
    }
  }
  return nodes;
}

}  // namespace engine
