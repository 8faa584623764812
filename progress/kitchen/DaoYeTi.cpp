/*
 * The stream image drives the sequence: its fill tween leads to StreamFull, a timer holds the
 * pour, and a second tween empties it before finMsg. With the default total of 2 s the phases are
 * 0.5 + 1 + 0.5. When the image is missing both tweens are dropped, but the pour and the final
 * message remain.
 */
#include "progress/kitchen/DaoYeTi.h"

#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/boxes/ItemFlyInOut.h"
#include "progress/kitchen/KitchenPour.h"

void DaoYeTi::Start() {
    if (engine::Image* stream = waterOutsideImage.Get()) stream->SetFillAmount(0);
    if (ItemFlyInOut* flyIn = kitchen::FlyInAbove(this))
        flyIn->PlayingTime = pourTotalTime;
    else
        engine::Log::Warning("missing ItemFlyInOut");
    MyUGUI::FadeImmediate(waterInsideIdleImage.Get(), 1);
    MyUGUI::FadeImmediate(waterInsidePouringImage.Get(), 0);
}

void DaoYeTi::EditorInit() {
    engine::Image* stream = waterOutsideImage.Get();
    if (!stream) return;
    stream->SetType(engine::Image::ImageType::Filled);
    stream->SetFillMethod(engine::Image::FillMethod::Vertical);
    stream->SetFillOrigin(1);
    stream->SetFillAmount(0);
}

void DaoYeTi::Play() {
    MyPlaySound::Play(soundName, 0);
    // The 1 s taken off is the filling and the emptying, 0.5 s each. A total of 0.5 gives a hold
    // of 0, so the two stream phases then follow each other directly.
    const float pourTime = pourTotalTime - 1 > 0 ? pourTotalTime - 1 : 0;
    MyUGUI::Fade(waterInsideIdleImage.Get(), 0, kStreamTime);
    MyUGUI::Fade(waterInsidePouringImage.Get(), 1, kStreamTime);
    engine::Image* stream = waterOutsideImage.Get();
    if (!stream) {
        StreamFull(pourTime);
        return;
    }
    engine::Ref<DaoYeTi> self(this);
    engine::Tweens::FillAmount(stream, 1, kStreamTime).OnComplete([self, pourTime] {
        if (DaoYeTi* d = self.Get()) d->StreamFull(pourTime);
    });
}

void DaoYeTi::StreamFull(float pourTime) {
    // The target is 1 minus the change: 0.25 leaves the liquid at 0.75, and the default 1 fades it
    // out completely.
    MyUGUI::Fade(waterInsidePouringImage.Get(), 1 - waterAlphaChange, pourTime);
    MyUGUI::Fade(showItem.Get(), 1, pourTime);
    startMsg.SendMessage();
    startEvent.Invoke();
    // The origin changes while the image is full, when the switch cannot be seen. Anchored at the
    // other end, the later drop to 0 empties the stream from the top instead of drawing it back
    // up.
    if (engine::Image* stream = waterOutsideImage.Get()) stream->SetFillOrigin(0);
    MySuperInvoke::Run(pourTime, engine::Action<>::Owned(this, [this] {
                           engine::Image* stream = waterOutsideImage.Get();
                           if (!stream) {
                               finMsg.SendMessage();
                               return;
                           }
                           engine::Ref<DaoYeTi> self(this);
                           // The message waits for the emptying tween, and the reference covers
                           // this component being destroyed meanwhile.
                           engine::Tweens::FillAmount(stream, 0, kStreamTime).OnComplete([self] {
                               if (DaoYeTi* d = self.Get()) d->finMsg.SendMessage();
                           });
                       }));
}

void DaoYeTi::Reflect(engine::TypeBuilder<DaoYeTi>& t) {
    t.Method("Play", &DaoYeTi::Play).Method("Finish", &DaoYeTi::Finish).Method("EditorInit", &DaoYeTi::EditorInit);
}
