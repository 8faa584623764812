/*
 * Joins the engine's Input phase when built, and there copies the raw device state into the fields
 * the getters read. The setters change raw fields only, so their effect shows from the next Tick
 * on.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

InputSystem::InputSystem() { Engine::Get().AddSystem(Phase::Input, this); }

InputSystem::~InputSystem() {
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

void InputSystem::SetKey(std::string_view key, bool held) {
    if (held)
        rawKeys_.emplace(key);
    else if (auto it = rawKeys_.find(key); it != rawKeys_.end())
        rawKeys_.erase(it);
}

void InputSystem::Tick(Phase) {
    // Last frame's values are saved before anything below overwrites them; otherwise the down and
    // up edges would be lost.
    for (int i = 0; i < 3; ++i) prevButtons_[i] = buttons_[i];
    prevKeys_ = keys_;
    keys_ = rawKeys_;

    // Touch phases from the ids seen last frame.
    std::vector<int> ids;
    touches_.clear();
    for (Touch t : rawTouches_) {
        bool seen = std::find(prevTouchIds_.begin(), prevTouchIds_.end(), t.fingerId) != prevTouchIds_.end();
        // A raw touch left in place reads Began, then Moved on later frames; a Stationary phase
        // from the caller is replaced too.
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            t.phase = seen ? TouchPhase::Moved : TouchPhase::Began;
        touches_.push_back(t);
        // Ended ids are left out, so a finger id used again starts with Began.
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) ids.push_back(t.fingerId);
    }
    // Ended touches are reported once, then dropped from the raw state.
    std::erase_if(rawTouches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    prevTouchIds_ = ids;

    if (!touches_.empty()) {
        pointer_ = touches_[0].position;
        buttons_[0] = touches_[0].phase != TouchPhase::Ended && touches_[0].phase != TouchPhase::Canceled;
        for (int i = 1; i < 3; ++i) buttons_[i] = rawButtons_[i];
    } else {
        pointer_ = rawPointer_;
        for (int i = 0; i < 3; ++i) buttons_[i] = rawButtons_[i];
    }
}

}  // namespace engine
