/*
 * Starts the fade, the rays and the hop side by side and ends them by a timer, not by the tween's
 * completion. End is therefore scheduled even when `image` is empty or the UIRotate is absent.
 */
#include "ui/items/ItemShowAnim.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/anims/UIRotate.h"

namespace {
constexpr float kFadeIn = 0.2f;
constexpr float kHop = 150;
constexpr float kUp = 0.5f;
constexpr float kDown = 1.5f;
}  // namespace

void ItemShowAnim::Show() {
    MyUGUI::Fade(transform(), 1, kFadeIn);
    if (auto* rays = GetComponent<UIRotate>())
        rays->PlayAnim();
    else
        engine::Log::Warning("ItemShowAnim: no UIRotate on " + gameObject()->name);
    if (engine::Transform* picture = image.Get()) {
        // A hop left from an earlier Show is stopped first, or two sequences would move the same
        // picture.
        hop_.Kill();
        hop_ = engine::Tweens::NewSequence();
        hop_.Append(engine::Tweens::LocalMove(picture, {0, kHop, 0}, kUp))
            .Append(engine::Tweens::LocalMove(picture, {0, 0, 0}, kDown))
            .SetTarget(picture);
    }
    // 0.5 + 1.5 = 2 s, the length of the two appended moves.
    MySuperInvoke::Run(kUp + kDown, engine::Action<>::Method(this, &ItemShowAnim::End));
}

void ItemShowAnim::End() {
    if (auto* rays = GetComponent<UIRotate>()) rays->Stop();
    MyPlaySound::Play("小升级", 0);
}
