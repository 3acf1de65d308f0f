#pragma once

#include <initializer_list>
#include <optional>

namespace engine {

/// A method of the activity class. Its arguments are ints; its result is void, boolean or int.
struct JavaMethod {
  enum class Kind {
    Static,
    /// Called on the object that the static method "getObj" returns.
    Instance,
  };

  const char* name;
  const char* signature;
  Kind kind = Kind::Static;
};

/// The Java activity that hosts the game. It may be called from any thread.
class Activity {
 public:
  virtual ~Activity() = default;

  virtual bool has(const JavaMethod& method) = 0;
  /// The result as an int (0 for void), or nothing when the method is missing or threw.
  virtual std::optional<int> call(const JavaMethod& method,
                                  std::initializer_list<int> arguments) = 0;
};

}  // namespace engine
