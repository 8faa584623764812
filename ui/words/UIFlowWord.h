// A self-running floating word: it drifts 5 world units (500 canvas units) upwards in world space
// over 3 s (linear), starts fading to 0 over 0.5 s at 2.5 s, and its object is removed 3 s after
// Play. With AutoPlay it plays when first enabled.
#pragma once

#include "engine/core/GameObject.h"

class UIFlowWord : public engine::Behaviour {
    ENGINE_COMPONENT(UIFlowWord, engine::Behaviour)
public:
    UIFlowWord() = default;
    UIFlowWord(const UIFlowWord&) = default;

    bool AutoPlay = true;

    void Play();

    static void Reflect(engine::TypeBuilder<UIFlowWord>& t) { t.Method("Play", &UIFlowWord::Play); }

protected:
    void OnEnable() override;

private:
    bool started_ = false;
};
