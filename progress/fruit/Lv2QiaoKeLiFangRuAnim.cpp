/*
 * Hands out the pieces in index order over several calls, with currentClickTime as the only state
 * kept between them. Each call turns that counter into a range of indexes, starts the staggered
 * moves for it and then advances the counter; the call that reaches the total also schedules
 * Finish.
 */
#include "progress/fruit/Lv2QiaoKeLiFangRuAnim.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"

namespace {
constexpr float kPieceInterval = 0.5f;
constexpr float kMoveTime = 1.0f;
constexpr float kFinishDelay = 0.5f;
}  // namespace

void Lv2QiaoKeLiFangRuAnim::PlayOneTime() {
    engine::Log::Info("PlayOneTime");
    const int calls = std::max(clickTime, 1);
    if (currentClickTime >= calls) return;
    const int count = static_cast<int>(items.size());
    // Rounds up, so that no piece is left over: 7 pieces in 3 calls give (7 + 2) / 3 = 3, and the
    // batches hold 3, 3 and 1.
    const int batch = (count + calls - 1) / calls;
    // Rounding up can use the pieces up early. With 5 pieces in 4 calls the batch is 2, and the
    // fourth call would start at 6; clamped to 5 it is empty but still counts.
    const int from = std::clamp(batch * currentClickTime, 0, count);
    const int to = std::clamp(batch * (currentClickTime + 1), 0, count);
    for (int i = from; i < to; ++i) {
        engine::Ref<engine::Transform> piece = items[i];
        engine::Ref<engine::Transform> target = i < static_cast<int>(posArray.size()) ? posArray[i] : engine::Ref<engine::Transform>();
        auto move = engine::Action<>::Owned(this, [piece, target] {
            engine::Transform* p = piece.Get();
            engine::Transform* t = target.Get();
            if (!p || !t) {
                engine::Log::Warning("Lv2QiaoKeLiFangRuAnim: a piece or its place is missing; skipped");
                return;
            }
            engine::Tweens::Move(p, t->position(), kMoveTime);
            engine::Tweens::Rotate(p, t->eulerAngles(), kMoveTime);
        });
        const float delay = (i - from) * kPieceInterval;
        if (delay <= 0) move();
        else MySuperInvoke::Run(delay, move);
    }
    // The delay counts from this call, not from the end of the moves, so at finEvent the pieces of
    // the last batch are still on their way.
    if (++currentClickTime == calls) MySuperInvoke::Run(kFinishDelay, engine::Action<>::Method(this, &Lv2QiaoKeLiFangRuAnim::Finish));
}

void Lv2QiaoKeLiFangRuAnim::Finish() { finEvent.Invoke(); }

void Lv2QiaoKeLiFangRuAnim::Reflect(engine::TypeBuilder<Lv2QiaoKeLiFangRuAnim>& t) {
    t.Method("Play", &Lv2QiaoKeLiFangRuAnim::Play)
        .Method("PlayOneTime", &Lv2QiaoKeLiFangRuAnim::PlayOneTime)
        .Method("Finish", &Lv2QiaoKeLiFangRuAnim::Finish);
}
