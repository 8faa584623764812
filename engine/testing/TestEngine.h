// The test harness: an engine with a fresh log, frames stepped by exact deltas, injected pointer
// and keys. Scenes are built in code with Build (awakes run when the builder returns, as in a load).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

class TestEngine {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit TestEngine(EngineSettings settings = {});
    ~TestEngine();

    Engine& engine() { return *engine_; }

    // Runs the builder inside a build scope, as a scene load would.
    void Build(const std::function<void()>& builder);

    void Step(float dt = kFrame) { engine_->Step(dt); }
    void StepFrames(int frames, float dt = kFrame);
    // Steps whole frames of `dt` until at least `seconds` of unscaled time have passed.
    void Advance(float seconds, float dt = kFrame);

    // Pointer: each call sets the device state and steps one frame.
    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp();
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 10);
    void Click(Vector2 screen);
    void KeyPress(std::string_view key);  // down one frame, up the next

    bool LogContains(std::string_view text, LogLevel atLeast = LogLevel::Info) const { return Log::Contains(text, atLeast); }
    size_t LogCount(std::string_view text, LogLevel atLeast = LogLevel::Info) const { return Log::Count(text, atLeast); }

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine
