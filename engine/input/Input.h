// Injected input. Tests and the game program set the raw device state (pointer, touches, keys)
// between frames; the Input phase of each frame turns it into this frame's state, with pressed and
// released edges. The first touch, when there is one, drives the pointer and mouse button 0.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

class InputSystem : public Service, public System {
public:
    InputSystem();
    ~InputSystem() override;
    void Tick(Phase phase) override;

    // ---- raw device state, set between frames ----
    void SetPointer(Vector2 screenPosition) { rawPointer_ = screenPosition; }
    void SetButton(int button, bool held) {
        if (button >= 0 && button < 3) rawButtons_[button] = held;
    }
    void SetTouches(std::vector<Touch> touches) { rawTouches_ = std::move(touches); }
    void SetKey(std::string_view key, bool held);

    // ---- this frame's state ----
    Vector3 mousePosition() const { return {pointer_.x, pointer_.y, 0}; }
    bool GetMouseButton(int b) const { return b >= 0 && b < 3 && buttons_[b]; }
    bool GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && buttons_[b] && !prevButtons_[b]; }
    bool GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && !buttons_[b] && prevButtons_[b]; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int i) const { return i >= 0 && i < touchCount() ? touches_[i] : Touch{}; }
    bool GetKey(std::string_view key) const { return keys_.count(std::string(key)) > 0; }
    bool GetKeyDown(std::string_view key) const { return GetKey(key) && !prevKeys_.count(std::string(key)); }
    bool GetKeyUp(std::string_view key) const { return !GetKey(key) && prevKeys_.count(std::string(key)); }

private:
    Vector2 rawPointer_, pointer_;
    bool rawButtons_[3] = {false, false, false};
    bool buttons_[3] = {false, false, false};
    bool prevButtons_[3] = {false, false, false};
    std::vector<Touch> rawTouches_, touches_;
    std::set<std::string, std::less<>> rawKeys_, keys_, prevKeys_;
    std::vector<int> prevTouchIds_;
};

// The static front game code reads. Key names: "Escape" is the device back key.
struct Input {
    static InputSystem& System() { return Engine::Get().GetService<InputSystem>(); }
    static Vector3 mousePosition() { return System().mousePosition(); }
    static bool GetMouseButton(int b) { return System().GetMouseButton(b); }
    static bool GetMouseButtonDown(int b) { return System().GetMouseButtonDown(b); }
    static bool GetMouseButtonUp(int b) { return System().GetMouseButtonUp(b); }
    static int touchCount() { return System().touchCount(); }
    static Touch GetTouch(int i) { return System().GetTouch(i); }
    static bool GetKey(std::string_view k) { return System().GetKey(k); }
    static bool GetKeyDown(std::string_view k) { return System().GetKeyDown(k); }
    static bool GetKeyUp(std::string_view k) { return System().GetKeyUp(k); }
};

}  // namespace engine
