/*
 * Plays a double wiggle by starting two out-and-back tween pairs at once, the second delayed. Both
 * share one completion callback, which sounds and moves the node back.
 */
#include "interaction/drag/DragItemRub.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"

namespace {
constexpr float kStep = 0.1f;
constexpr float kSecondDelay = 0.2f;
const engine::Vector2 kOut{20, 20};
}  // namespace

void DragItemRub::AnimPlay() {
    auto* rect = dynamic_cast<engine::RectTransform*>(displayTran.Get());
    if (!rect) {
        engine::Log::Info("DragItemRub: displayTran is null (" + gameObject()->name + ")");
        return;
    }
    engine::Ref<engine::RectTransform> node(rect);
    // Captures a handle because the node may be gone when a tween completes.
    auto back = [node] {
        MyPlaySound::Play("shua", 0);
        if (engine::RectTransform* r = node.Get()) engine::Tweens::AnchorMove(r, {0, 0}, kStep);
    };
    engine::Tweens::AnchorMove(rect, kOut, kStep).OnComplete(back);
    // The 0.2 s delay equals one trip out plus one back, so the second trip starts as the first
    // ends.
    engine::Tweens::AnchorMove(rect, kOut, kStep).SetDelay(kSecondDelay).OnComplete(back);
}

void DragItemRub::Reflect(engine::TypeBuilder<DragItemRub>& t) { t.Method("AnimPlay", &DragItemRub::AnimPlay); }
