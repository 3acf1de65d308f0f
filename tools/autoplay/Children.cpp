/*
 * Forks a child for each task, up to `jobs` at once, and passes on their answers in task order. A
 * child writes its answer into a pipe and exits; the parent waits for any child to end, reads that
 * pipe and turns the exit status into a ChildReport. Reports that come early are kept until those
 * before them have been handed on.
 */
#include "autoplay/Children.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace autoplay {
namespace {

/// Processor time rather than the wall clock, so that a busy machine changes no result.
constexpr rlim_t kProcessorSeconds = 60;

struct Child {
  std::size_t task;
  int answerPipe;
};

int checked(int result, const char* call) {
  // Relies on calls that return a negative number on failure and leave the reason in `errno`.
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}

/// Leaves without the parent's exit handlers, and so has to look for leaks itself.
[[noreturn]] void serve(int answerPipe, const std::function<std::string()>& task) noexcept {
  // At the soft limit the child gets SIGXCPU, which `reportOf` takes for a hang. The hard limit, a
  // second later, kills it if it lives on.
  const rlimit limit{kProcessorSeconds, kProcessorSeconds + 1};
  setrlimit(RLIMIT_CPU, &limit);
  // An exception from the task cannot leave this `noexcept` function. It terminates the child,
  // which the parent reports as crashed.
  const std::string answer = task();
  // An answer written only in part counts as not sent; the exit status then makes the parent drop
  // it.
  const bool sent = write(answerPipe, answer.data(), answer.size()) == std::ssize(answer);
#ifdef __SANITIZE_ADDRESS__
  __lsan_do_leak_check();
#endif
  _exit(sent ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::string readAndClose(int pipe) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (ssize_t size = 0; (size = read(pipe, buffer.data(), buffer.size())) > 0;) {
    text.append(buffer.data(), size);
  }
  close(pipe);
  return text;
}

ChildReport reportOf(int status, std::string answer) {
  using enum ChildReport::End;
  if (WIFSIGNALED(status)) {
    return {WTERMSIG(status) == SIGXCPU ? Hung : Crashed, strsignal(WTERMSIG(status))};
  }
  if (WEXITSTATUS(status) == EXIT_SUCCESS) return {Finished, std::move(answer)};
  return {Crashed, "exit status " + std::to_string(WEXITSTATUS(status))};
}

}  // namespace

void runInChildren(std::size_t count, int jobs, const std::function<std::string(std::size_t)>& task,
                   const std::function<void(std::size_t, const ChildReport&)>& report) {
  std::map<pid_t, Child> running;
  std::map<std::size_t, ChildReport> waiting;
  std::size_t started = 0;
  for (std::size_t reported = 0; reported < count;) {
    for (; started < count && std::ssize(running) < jobs; ++started) {
      std::array<int, 2> ends{};
      checked(pipe(ends.data()), "pipe");
      // Text still in the C buffers would be copied into the child and could come out twice.
      std::fflush(nullptr);
      const pid_t child = checked(fork(), "fork");
      if (child == 0) serve(ends[1], [&] { return task(started); });
      // `readAndClose` reads until no write end is open, so the parent must give up its own. Doing
      // so before the next fork also keeps later children from inheriting it.
      close(ends[1]);
      running[child] = {started, ends[0]};
    }

    int status = 0;
    if (const auto ended = running.extract(checked(wait(&status), "wait"))) {
      const auto [index, answerPipe] = ended.mapped();
      // If task 1 ends before task 0, its report stays in `waiting`; once task 0 is in, the loop
      // below hands on 0 and then 1.
      waiting.emplace(index, reportOf(status, readAndClose(answerPipe)));
    }
    while (const auto next = waiting.extract(reported)) report(reported++, next.mapped());
  }
}

}  // namespace autoplay
