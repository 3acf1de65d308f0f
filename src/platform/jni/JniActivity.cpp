/*
 * Calls methods of a Java class by name and signature, static ones on the class and others on the
 * object that its static getObj returns. Each call fetches the thread's environment, looks up the
 * method, invokes it with integer arguments and clears an exception if one is pending. A failure
 * on the way, such as an unattached thread or a missing method, comes out as an empty optional.
 */
#include "platform/jni/JniActivity.h"

#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace platform {
namespace {

using engine::JavaMethod;

constexpr JavaMethod kGetObj{"getObj", "()Ljava/lang/Object;"};

/// Hardly any JNI call is allowed while an exception is pending, so this follows each one.
bool clearException(JNIEnv& java) {
  if (!java.ExceptionCheck()) return false;
  java.ExceptionClear();
  return true;
}

bool threw(JNIEnv& java, const JavaMethod& method) {
  if (!clearException(java)) return false;
  engine::logWarning("the Java method %s threw an exception", method.name);
  return true;
}

/// On `object`, or on the class when that is null.
int invoke(JNIEnv& java, jclass type, jobject object, jmethodID id, char result,
           const jvalue* arguments) {
  switch (result) {
    case 'Z':
      return (object ? java.CallBooleanMethodA(object, id, arguments)
                     : java.CallStaticBooleanMethodA(type, id, arguments)) != JNI_FALSE;
    case 'I':
      return object ? java.CallIntMethodA(object, id, arguments)
                    : java.CallStaticIntMethodA(type, id, arguments);
    default:
      object ? java.CallVoidMethodA(object, id, arguments)
             : java.CallStaticVoidMethodA(type, id, arguments);
      return 0;
  }
}

}  // namespace

// The class reference is made global because a local one ends with the native call that received
// it. The machine is kept rather than the environment, which is valid only on its own thread.
JniActivity::JniActivity(JNIEnv& java, jclass activityClass)
    : class_(static_cast<jclass>(java.NewGlobalRef(activityClass))) {
  java.GetJavaVM(&machine_);
}

JniActivity::~JniActivity() {
  if (JNIEnv* java = environment()) java->DeleteGlobalRef(class_);
}

bool JniActivity::has(const JavaMethod& method) {
  JNIEnv* java = environment();
  return java && find(*java, method);
}

std::optional<int> JniActivity::call(const JavaMethod& method,
                                     std::initializer_list<int> arguments) {
  JNIEnv* java = environment();
  if (!java) return std::nullopt;
  if (method.kind == JavaMethod::Kind::Static) return callOn(*java, nullptr, method, arguments);

  const jobject object = activityObject(*java);
  if (!object) return std::nullopt;
  const std::optional<int> result = callOn(*java, object, method, arguments);
  // Local references are otherwise freed only when the thread returns to Java, so repeated calls
  // from a long native loop would pile them up.
  java->DeleteLocalRef(object);
  return result;
}

std::optional<int> JniActivity::callOn(JNIEnv& java, jobject object, const JavaMethod& method,
                                       std::initializer_list<int> arguments) const {
  const jmethodID id = find(java, method);
  if (!id) return std::nullopt;
  std::vector<jvalue> values;
  for (const int argument : arguments) values.push_back({.i = argument});
  const int result =
      invoke(java, class_, object, id, std::string_view(method.signature).back(), values.data());
  if (threw(java, method)) return std::nullopt;
  return result;
}

JNIEnv* JniActivity::environment() const {
  void* java = nullptr;
  machine_->GetEnv(&java, JNI_VERSION_1_6);
  return static_cast<JNIEnv*>(java);
}

jmethodID JniActivity::find(JNIEnv& java, const JavaMethod& method) const {
  const jmethodID id = method.kind == JavaMethod::Kind::Static
                           ? java.GetStaticMethodID(class_, method.name, method.signature)
                           : java.GetMethodID(class_, method.name, method.signature);
  // A failed lookup leaves an exception pending. A missing method is an ordinary answer here, so
  // it is logged for debugging only.
  if (!clearException(java)) return id;
  engine::logDebug("the activity has no method %s %s", method.name, method.signature);
  return nullptr;
}

jobject JniActivity::activityObject(JNIEnv& java) const {
  const jmethodID getObj = find(java, kGetObj);
  if (!getObj) return nullptr;
  const jobject object = java.CallStaticObjectMethod(class_, getObj);
  if (threw(java, kGetObj) || !object) return nullptr;
  // Method ids found in class_ may be used only on its instances, and getObj promises no more than
  // an Object.
  if (java.IsInstanceOf(object, class_)) return object;
  java.DeleteLocalRef(object);
  return nullptr;
}

}  // namespace platform
