// A breathing idle: the character grows to `sizeMax` and shrinks to `sizeMin` (all axes) in turn,
// each half over a random time between `timeMin` and `timeMax`, its anchored y raised by half the
// growth of its height at the same time, so a rectangle pivoted at its centre keeps its bottom edge.
// Both parts of a half use the default ease and one duration.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class CharacterSampleAnim_idle : public engine::Behaviour {
    ENGINE_COMPONENT(CharacterSampleAnim_idle, engine::Behaviour)
public:
    CharacterSampleAnim_idle() = default;
    CharacterSampleAnim_idle(const CharacterSampleAnim_idle&) = default;

    float sizeMin = 0.99f;
    float sizeMax = 1.01f;
    float timeMin = 5;
    float timeMax = 7;
    float height = -1;  // negative: its own rectangle's height, taken at the start
    float origionY = 0;  // its anchored y at the start
    bool autoStart = true;

    void PlayAnim() { Scale1(); }
    // Towards sizeMax, then Scale2.
    void Scale1() { Half(sizeMax, true); }
    // Towards sizeMin, then Scale1.
    void Scale2() { Half(sizeMin, false); }

    static void Reflect(engine::TypeBuilder<CharacterSampleAnim_idle>& t) {
        t.Method("PlayAnim", &CharacterSampleAnim_idle::PlayAnim)
            .Method("Scale1", &CharacterSampleAnim_idle::Scale1)
            .Method("Scale2", &CharacterSampleAnim_idle::Scale2);
    }

protected:
    void Start() override;

private:
    void Half(float size, bool growing);
    engine::Tween move_, scale_;
};
