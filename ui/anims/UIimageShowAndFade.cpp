/*
 * Runs an endless blink as a chain of fade, wait and opposite fade, with FadeTo starting each
 * round. FadeTo kills the fade before it and raises blink_, and its callbacks carry the number
 * they were made with. Without an image FadeTo does nothing.
 */
#include "ui/anims/UIimageShowAndFade.h"

#include "engine/tween/UiTweens.h"
#include "foundation/timing/MySuperInvoke.h"

void UIimageShowAndFade::Reflect(engine::TypeBuilder<UIimageShowAndFade>& t) {
    t.Method("Show", &UIimageShowAndFade::Show).Method("Hide", &UIimageShowAndFade::Hide);
}

void UIimageShowAndFade::Start() {
    image = GetComponent<engine::Image>();
    if (image && autoStart) Show();
}

void UIimageShowAndFade::Show() { FadeTo(1); }

void UIimageShowAndFade::Hide() { FadeTo(0); }

void UIimageShowAndFade::FadeTo(float alpha) {
    engine::Image* img = image.Get();
    if (!img) return;
    fade_.Kill();
    const unsigned blink = ++blink_;
    const bool shown = alpha > 0.5f;
    engine::Ref<UIimageShowAndFade> self(this);
    fade_ = engine::Tweens::Fade(img, alpha, changeTime).OnComplete([self, blink, shown] {
        UIimageShowAndFade* s = self.Get();
        if (!s || s->blink_ != blink) return;
        MySuperInvoke::Run(shown ? s->showTime : s->hideTime, engine::Action<>::Owned(s, [s, blink, shown] {
                               // Killing fade_ does not cancel a wait already handed to
                               // MySuperInvoke: if Show raises blink_ from 4 to 5, the wait
                               // holding 4 ends here.
                               if (s->blink_ != blink) return;
                               if (shown)
                                   s->Hide();
                               else
                                   s->Show();
                           }));
    });
}
