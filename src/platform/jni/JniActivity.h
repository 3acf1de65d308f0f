#pragma once

#include <jni.h>

#include "engine/Activity.h"

namespace platform {

/// The real activity class. Each call uses the Java environment of the thread that makes it.
class JniActivity final : public engine::Activity {
 public:
  JniActivity(JNIEnv& java, jclass activityClass);
  JniActivity(const JniActivity&) = delete;
  JniActivity& operator=(const JniActivity&) = delete;
  ~JniActivity() override;

  bool has(const engine::JavaMethod& method) override;
  std::optional<int> call(const engine::JavaMethod& method,
                          std::initializer_list<int> arguments) override;

 private:
  /// Null on a thread that Java does not know.
  JNIEnv* environment() const;
  jmethodID find(JNIEnv& java, const engine::JavaMethod& method) const;
  /// `object` is null for a static method.
  std::optional<int> callOn(JNIEnv& java, jobject object, const engine::JavaMethod& method,
                            std::initializer_list<int> arguments) const;
  /// A local reference, or null.
  jobject activityObject(JNIEnv& java) const;

  JavaVM* machine_ = nullptr;
  jclass class_;
};

}  // namespace platform
