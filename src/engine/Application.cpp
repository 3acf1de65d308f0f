/*
 * Keeps a global pointer to the application constructed last; a destructor clears it only if it
 * still points to that object.
 */
#include "engine/Application.h"

namespace engine {
namespace {

Application* theApplication = nullptr;

}  // namespace

Application::Application() { theApplication = this; }

Application::~Application() {
  if (theApplication == this) theApplication = nullptr;
}

Application* Application::instance() { return theApplication; }

}  // namespace engine
