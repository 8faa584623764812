// Blinking by filling the eyelid image: it closes (fill to 1) in 0.25 s, waits 0.1 s, opens (fill
// to 0) in 0.25 s, and blinks again 5 s later, from its start on, until its scene ends.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class EyeWinkAnim : public engine::Behaviour {
    ENGINE_COMPONENT(EyeWinkAnim, engine::Behaviour)
public:
    EyeWinkAnim() = default;
    EyeWinkAnim(const EyeWinkAnim&) = default;

    static constexpr float kCloseTime = 0.25f;
    static constexpr float kOpenDelay = 0.1f;
    static constexpr float kOpenTime = 0.25f;
    static constexpr float kNextBlink = 5.0f;

    engine::Ref<engine::Image> eyelid;  // filled vertically from the top

    // One blink, then the next after 5 s.
    void Eyelid();
    // Editing aid: the eyelid (its own image when empty) made a filled image, filled vertically from
    // the top, fill 0.
    void EditorInit();
    void Play() {}

    static void Reflect(engine::TypeBuilder<EyeWinkAnim>& t) {
        t.Method("Eyelid", &EyeWinkAnim::Eyelid).Method("EditorInit", &EyeWinkAnim::EditorInit).Method("Play", &EyeWinkAnim::Play);
    }

protected:
    void Start() override { Eyelid(); }

private:
    engine::Tween tweener_;
    bool reportedNoEyelid_ = false;
};
