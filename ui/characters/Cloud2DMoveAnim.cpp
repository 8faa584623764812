/*
 * Start works out the two turning points; Play drifts towards one of them, and its completion
 * calls Play again from the other.
 */
#include "ui/characters/Cloud2DMoveAnim.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/CoordinateConversion.h"

void Cloud2DMoveAnim::Start() {
    leftPos = rightPos = transform()->position();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        const float width = rect->rect().width * CoordinateConversion::UIDistance2World();
        leftPos.x = CoordinateConversion::GetLeftBottom(rect).x - width;
        rightPos.x = CoordinateConversion::GetRightTop(rect).x + width;
    } else {
        // Both points keep the object's own position here, so Play finds no distance and returns.
        engine::Log::Warning("Cloud2DMoveAnim: " + gameObject()->name + " is no UI rectangle; it stays");
    }
    if (AutoStart) Play();
}

void Cloud2DMoveAnim::Play() {
    const float goal = Left2Right ? rightPos.x : leftPos.x;
    const float reset = Left2Right ? leftPos.x : rightPos.x;
    tweener.Kill();
    const float whole = std::fabs(goal - reset);
    // Also keeps the division below from dividing by zero.
    if (whole == 0) {
        engine::Log::Warning("Cloud2DMoveAnim: " + gameObject()->name + " has no way to go; it stays");
        return;
    }
    // With points at -10 and 10, a cloud at 5 going right and a drawn time of 15 s, this gives 15
    // x 5 / 20 = 3.75 s.
    const float duration = engine::Random::Range(durationMin, durationMax) * std::fabs(goal - transform()->position().x) / whole;
    engine::Ref<Cloud2DMoveAnim> self(this);
    tweener = engine::Tweens::MoveX(transform(), goal, duration).SetEase(engine::Ease::Linear).OnComplete([self, reset] {
        Cloud2DMoveAnim* me = self.Get();
        if (!me) return;
        // Read afresh so that only x is reset; y and z keep their present values.
        engine::Vector3 p = me->transform()->position();
        p.x = reset;
        me->transform()->SetPosition(p);
        me->Play();
    });
}
