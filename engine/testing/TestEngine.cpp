/*
 * Drives an owned engine by hand: input state is set first and a frame is stepped after it, so
 * that frame runs with the change in place. The pointer and key helpers therefore also move engine
 * time on.
 */
#include "engine/testing/TestEngine.h"

namespace engine {

TestEngine::TestEngine(EngineSettings settings) {
    // Cleared before the engine exists, so whatever its construction logs can still be checked.
    Log::Clear();
    engine_ = std::make_unique<Engine>(settings);
}

TestEngine::~TestEngine() { engine_.reset(); }

void TestEngine::Build(const std::function<void()>& builder) {
    Engine::BuildScope scope;
    builder();
}

void TestEngine::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->Step(dt);
}

void TestEngine::Advance(float seconds, float dt) {
    // The 1e-6 slack keeps rounding in the summed frames from costing an extra one. `dt` must move
    // the unscaled clock forward, or the loop does not end.
    const double end = engine_->unscaledTimeAsDouble() + seconds;
    while (engine_->unscaledTimeAsDouble() < end - 1e-6) engine_->Step(dt);
}

void TestEngine::PointerDown(Vector2 screen) {
    Input::System().SetPointer(screen);
    Input::System().SetButton(0, true);
    Step();
}

void TestEngine::PointerMove(Vector2 screen) {
    Input::System().SetPointer(screen);
    Step();
}

void TestEngine::PointerUp() {
    Input::System().SetButton(0, false);
    Step();
}

void TestEngine::Drag(Vector2 from, Vector2 to, int steps) {
    PointerDown(from);
    // With 10 steps the first move goes a tenth of the way and the last lands on `to`; press and
    // release make it 12 frames.
    for (int i = 1; i <= steps; ++i) PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
    PointerUp();
}

void TestEngine::Click(Vector2 screen) {
    PointerDown(screen);
    PointerUp();
}

void TestEngine::KeyPress(std::string_view key) {
    Input::System().SetKey(key, true);
    Step();
    Input::System().SetKey(key, false);
    Step();
}

}  // namespace engine
