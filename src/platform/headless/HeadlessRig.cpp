/*
 * Runs an engine on simulated devices whose time and touches come from the caller. The constructor
 * sets up the log and the display before it builds the engine, and the other methods then drive
 * that engine, mostly through its global stage.
 */
#include "platform/headless/HeadlessRig.h"

#include "engine/Log.h"

namespace platform {
namespace {

constexpr std::size_t kWarningsRemembered = 1000;

}  // namespace

HeadlessRig::HeadlessRig(const RigOptions& options) : display(options.screenSize) {
  engine::configureLog(engine::LogLevel::Warning, [this](engine::LogLevel, std::string_view line) {
    if (warnings_.size() < kWarningsRemembered) warnings_.emplace_back(line);
  });
  engine::Display& screen = options.display ? *options.display : display;
  if (options.opensDisplay && !screen.isOpen()) screen.open("", options.screenSize);
  engine_.emplace(engine::Devices{screen, audio, clock, activity}, options.assetsFolder,
                  options.dataFolder);
}

HeadlessRig::~HeadlessRig() {
  // The engine goes first, so that what it logs while closing can still reach the callback, which
  // captures this.
  engine_.reset();
  engine::configureLog(engine::LogLevel::Warning);
}

void HeadlessRig::step(int count) {
  for (; count > 0; --count) {
    const std::chrono::duration<double> length(engine::stage().stepSeconds());
    // Rounded up, so that the clock never falls short of a step: 1/60 s becomes 16,666,667 ns.
    clock.advance(std::chrono::ceil<std::chrono::nanoseconds>(length));
    engine::assets().waitForPictures();
    engine_->step();
  }
}

bool HeadlessRig::stepUntil(const std::function<bool()>& done, int limit) {
  // A limit of 0 still asks once, without stepping.
  for (; !done(); --limit) {
    if (limit <= 0) return false;
    step();
  }
  return true;
}

const std::vector<engine::Quad>& HeadlessRig::draw() {
  engine::stage().draw();
  return display.quads();
}

void HeadlessRig::tap(engine::Vec2 location) {
  engine::stage().touchBegan(location);
  engine::stage().touchEnded(location);
}

void HeadlessRig::drag(engine::Vec2 from, engine::Vec2 to) {
  engine::stage().touchBegan(from);
  engine::stage().touchMoved(to);
  engine::stage().touchEnded(to);
}

}  // namespace platform
