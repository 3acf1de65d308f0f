#pragma once

#include <initializer_list>

#include "engine/Engine.h"
#include "engine/Log.h"

/// A method that is called on the activity object instead of its class.
constexpr engine::JavaMethod instanceMethod(const char* name, const char* signature) {
  return {name, signature, engine::JavaMethod::Kind::Instance};
}

/// Opens the rating request.
inline constexpr engine::JavaMethod kRateMethod{"rate", "()V"};

/// The method's answer; 0 when it has none, is missing or threw.
inline int callJava(const engine::JavaMethod& method, std::initializer_list<int> arguments = {}) {
  return engine::activity().call(method, arguments).value_or(0);
}

/// Logs `note` and makes the call, if the activity has the method.
inline void logAndCallJava(const char* note, const engine::JavaMethod& method) {
  if (!engine::activity().has(method)) return;
  engine::logDebug("%s", note);
  callJava(method);
}
