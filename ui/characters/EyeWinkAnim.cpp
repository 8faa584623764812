/*
 * Runs the blink as a loop of callbacks: closing starts opening, opening starts a timer, and the
 * timer calls Eyelid again, so one round takes 0.25 + 0.1 + 0.25 + 5 = 5.6 s.
 */
#include "ui/characters/EyeWinkAnim.h"

#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"
#include "foundation/timing/MySuperInvoke.h"

void EyeWinkAnim::Eyelid() {
    engine::Image* lid = eyelid.Get();
    if (!lid) {
        if (!reportedNoEyelid_) engine::Log::Warning("EyeWinkAnim: no eyelid on " + gameObject()->name);
        reportedNoEyelid_ = true;
        return;
    }
    tweener_.Kill();
    engine::Ref<EyeWinkAnim> self(this);
    // The member holds the closing tween and then the opening one, so a new call to Eyelid can
    // kill whichever is running.
    tweener_ = engine::Tweens::FillAmount(lid, 1, kCloseTime).OnComplete([self] {
        EyeWinkAnim* me = self.Get();
        if (!me) return;
        me->tweener_ = engine::Tweens::FillAmount(me->eyelid.Get(), 0, kOpenTime).SetDelay(kOpenDelay).OnComplete([self] {
            if (EyeWinkAnim* again = self.Get())
                MySuperInvoke::Run(kNextBlink, engine::Action<>::Owned(again, [again] { again->Eyelid(); }));
        });
    });
}

void EyeWinkAnim::EditorInit() {
    if (!eyelid) eyelid = GetComponent<engine::Image>();
    engine::Image* lid = eyelid.Get();
    if (!lid) {
        engine::Log::Warning("EyeWinkAnim.EditorInit: no image on " + gameObject()->name);
        return;
    }
    lid->SetType(engine::Image::ImageType::Filled);
    lid->SetFillMethod(engine::Image::FillMethod::Vertical);
    lid->SetFillOrigin(1);  // the top
    // Fully open, the state from which Eyelid starts closing.
    lid->SetFillAmount(0);
}
