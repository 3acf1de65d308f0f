#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Activity.h"

namespace platform {

/// An activity that has only the methods it is given.
class HeadlessActivity : public engine::Activity {
 public:
  /// Answers the method's result, or nothing for a method that threw.
  using Handler = std::function<std::optional<int>(const std::vector<int>& arguments)>;

  struct Call {
    std::string name;
    std::string signature;
    engine::JavaMethod::Kind kind;
    std::vector<int> arguments;
  };

  bool has(const engine::JavaMethod& method) override;
  std::optional<int> call(const engine::JavaMethod& method,
                          std::initializer_list<int> arguments) override;

  void setHandler(const std::string& name, Handler handler);
  /// Gives it a method that always answers `result`.
  void setResult(const std::string& name, int result = 0);
  /// The latest thousand calls that reached a method, oldest first.
  std::vector<Call> calls() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::vector<Call> calls_;
};

}  // namespace platform
