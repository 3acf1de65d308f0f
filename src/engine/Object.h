#pragma once

#include <new>
#include <utility>
#include <vector>

namespace engine {

/// A reference-counted object. It lives while a Handle or the autorelease pool holds it.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /// The second half of construction, where virtual calls and handles to `this` are allowed.
  virtual bool init() { return true; }

  /// Keeps the object alive until the end of the current step.
  void autorelease();

 private:
  template <class T>
  friend class Handle;

  int references_ = 0;
};

/// Lets go of everything in the autorelease pool. The engine calls it at the end of every step.
void drainAutoreleasePool();

/// Keeps an object alive. It may be declared, copied and destroyed where T is incomplete.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : object_(object) { retain(); }
  Handle(const Handle& other) : object_(other.object_) { retain(); }
  Handle(Handle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  Handle& operator=(Handle other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Handle() {
    if (object_ && --object_->references_ == 0) delete object_;
  }

  T* get() const { return static_cast<T*>(object_); }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

 private:
  void retain() {
    if (object_) ++object_->references_;
  }

  Object* object_ = nullptr;
};

/// A list that keeps its members alive.
template <class T>
using Vector = std::vector<Handle<T>>;

/// A new, initialised and autoreleased T; null when there is no memory or `init` fails.
template <class T, class... Arguments>
T* create(Arguments&&... arguments) {
  T* object = new (std::nothrow) T(std::forward<Arguments>(arguments)...);
  if (!object) return nullptr;
  object->autorelease();
  return object->init() ? object : nullptr;
}

}  // namespace engine
