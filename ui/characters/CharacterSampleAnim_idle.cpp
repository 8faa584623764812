/*
 * Breathes in an endless chain: Start records the resting state, and each finished scale tween
 * calls the method for the opposite half.
 */
#include "ui/characters/CharacterSampleAnim_idle.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

void CharacterSampleAnim_idle::Start() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) {
        engine::Log::Warning("CharacterSampleAnim_idle: " + gameObject()->name + " is no UI rectangle; no breathing");
        return;
    }
    if (height < 0) height = rect->rect().height;
    origionY = rect->anchoredPosition().y;
    if (autoStart) Scale1();
}

void CharacterSampleAnim_idle::Half(float size, bool growing) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    // Ending both tweens first keeps a single chain alive when PlayAnim is called in mid-breath.
    move_.Kill();
    scale_.Kill();
    const float duration = engine::Random::Range(timeMin, timeMax);
    // Measured from the resting y, so offsets do not add up: height 400 and size 1.01 give 400 x
    // 0.5 x 0.01 = 2 units up.
    move_ = engine::Tweens::AnchorMoveY(rect, origionY + height * 0.5f * (size - 1), duration);
    engine::Ref<CharacterSampleAnim_idle> self(this);
    scale_ = engine::Tweens::Scale(rect, engine::Vector3{size, size, size}, duration).OnComplete([self, growing] {
        if (CharacterSampleAnim_idle* me = self.Get()) growing ? me->Scale2() : me->Scale1();
    });
}
