#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// What a reader throws for a damaged file. The formats are described in docs/assets.md.
class FormatError : public std::runtime_error {
 public:
  explicit FormatError(std::string_view what) : runtime_error("bad " + std::string(what)) {}
};

/// The values that a file may give for a number.
struct Bounds {
  /// Throws for a value outside them, and for one that is not a number.
  float check(double value, std::string_view name) const {
    if (!(value >= low && value <= high)) throw FormatError(name);
    return static_cast<float>(value);
  }

  double low = -1e6;
  double high = 1e6;
};

}  // namespace engine
