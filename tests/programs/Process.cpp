/*
 * Runs a program as a child whose output goes to a file in a scratch folder, where the parent
 * reads it by polling. A child's status can be collected only once, so isRunning keeps it in
 * exitCode_, and the waiting methods and the destructor go through it first.
 */
#include "programs/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <ctime>
#include <thread>

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& done, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

Process::Process(const Command& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const int output = open((scratch_ / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);

  id_ = fork();
  if (id_ < 0) std::abort();
  if (id_ == 0) {
    // Has the kernel kill the child when the parent dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    if (chdir(scratch_.path().c_str()) == 0) execvp(arguments[0], arguments.data());
    _exit(127);
  }
  close(output);
}

Process::~Process() {
  // No value means that SIGTERM has not ended it within the patience. SIGKILL cannot be ignored,
  // so the wait below then returns.
  if (terminate()) return;
  ::kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

bool Process::hasWritten(std::string_view text) const {
  return output().find(text) != std::string::npos;
}

bool Process::awaitText(std::string_view text, std::chrono::milliseconds patience) {
  eventually([&] { return hasWritten(text) || !isRunning(); }, patience);
  return hasWritten(text);
}

bool Process::isRunning() {
  int status = 0;
  // waitpid gives 0 while the child runs. Once it has given the status it must not be asked again,
  // since the id may by then belong to another child.
  if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return !exitCode_;
}

std::optional<int> Process::awaitExit() {
  eventually([this] { return !isRunning(); });
  return exitCode_;
}

std::optional<int> Process::terminate() {
  if (isRunning()) ::kill(id_, SIGTERM);
  return awaitExit();
}

void Process::kill() const { ::kill(id_, SIGKILL); }

std::chrono::nanoseconds Process::processorTime() const {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(id_, &clock) == 0) clock_gettime(clock, &used);
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}
