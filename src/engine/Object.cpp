#include "engine/Object.h"

namespace engine {
namespace {

Vector<Object>& pool() {
  static Vector<Object> objects;
  return objects;
}

}  // namespace

void Object::autorelease() { pool().emplace_back(this); }

void drainAutoreleasePool() {
  // One at a time, because a destructor may add to the pool.
  Vector<Object>& objects = pool();
  while (!objects.empty()) {
    const Handle<Object> last = std::move(objects.back());
    objects.pop_back();
  }
}

}  // namespace engine
