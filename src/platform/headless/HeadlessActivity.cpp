/*
 * Plays the Java activity with handlers registered by name, and records the calls that find one.
 * One mutex guards both the handlers and the record.
 */
#include "platform/headless/HeadlessActivity.h"

namespace platform {
namespace {

constexpr std::size_t kCallsRemembered = 1000;

}  // namespace

bool HeadlessActivity::has(const engine::JavaMethod& method) {
  const std::lock_guard lock(mutex_);
  return handlers_.contains(method.name);
}

std::optional<int> HeadlessActivity::call(const engine::JavaMethod& method,
                                          std::initializer_list<int> arguments) {
  std::unique_lock lock(mutex_);
  const auto found = handlers_.find(method.name);
  if (found == handlers_.end()) return std::nullopt;
  // The oldest call makes room, so the record stays at a thousand.
  if (calls_.size() == kCallsRemembered) calls_.erase(calls_.begin());
  calls_.push_back({method.name, method.signature, method.kind, arguments});
  // The handler is copied and the lock released before it runs. A handler may therefore use this
  // activity itself, and another thread may replace it meanwhile.
  const Handler handler = found->second;
  lock.unlock();
  return handler(arguments);
}

void HeadlessActivity::setHandler(const std::string& name, Handler handler) {
  const std::lock_guard lock(mutex_);
  handlers_[name] = std::move(handler);
}

void HeadlessActivity::setResult(const std::string& name, int result) {
  setHandler(name, [result](const std::vector<int>&) { return result; });
}

std::vector<HeadlessActivity::Call> HeadlessActivity::calls() const {
  const std::lock_guard lock(mutex_);
  return calls_;
}

}  // namespace platform
