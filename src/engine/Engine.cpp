/*
 * Owns the engine's services and reaches them through one file-level pointer, which the free
 * functions read. The pointer is set after the members are built, so their constructors cannot use
 * those functions.
 */
#include "engine/Engine.h"

#include <cassert>

namespace engine {
namespace {

Engine* current = nullptr;

Engine& theEngine() {
  assert(current);
  return *current;
}

}  // namespace

Engine::Engine(Devices devices, const std::filesystem::path& assetsFolder,
               const std::filesystem::path& dataFolder)
    : devices_(devices),
      store_(dataFolder),
      assets_(assetsFolder, devices.display),
      stage_(std::in_place, devices.display) {
  assert(!current);
  current = this;
}

Engine::~Engine() {
  // Ending nodes may still call `assets()` and the like, so the pointer is cleared last.
  stage_.reset();
  drainAutoreleasePool();
  current = nullptr;
}

void Engine::step() {
  if (stage_->isAnimating()) assets_.deliverPictures();
  stage_->step();
  drainAutoreleasePool();
}

Stage& stage() { return *theEngine().stage_; }
Assets& assets() { return theEngine().assets_; }
Store& store() { return theEngine().store_; }
Display& display() { return theEngine().devices_.display; }
Audio& audio() { return theEngine().devices_.audio; }
Clock& systemClock() { return theEngine().devices_.clock; }
Activity& activity() { return theEngine().devices_.activity; }

}  // namespace engine
