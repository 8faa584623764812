/*
 * Keeps a single flash image going round random slots. Start hides it and queues the first Play,
 * and each Play queues the next.
 */
#include "progress/photo/Lv5FlashCtrl.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/MyUGUI.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"

void Lv5FlashCtrl::Reflect(engine::TypeBuilder<Lv5FlashCtrl>& t) {
    t.Method("Play", &Lv5FlashCtrl::Play).Method("Finish", &Lv5FlashCtrl::Finish);
}

void Lv5FlashCtrl::Start() {
    MyUGUI::FadeImmediate(flashImage.Get(), 0);
    MySuperInvoke::Run(engine::Random::Range(1.0f, 3.0f), engine::Action<>::Method(this, &Lv5FlashCtrl::Play));
}

void Lv5FlashCtrl::Play() {
    engine::Transform* flash = flashImage.Get();
    if (flash && !slots.empty()) {
        if (engine::Transform* slot = ArrayTools::GetRandomItem(slots).Get()) {
            flash->SetParent(slot, false);
            flash->SetLocalPosition({0, 0, 0});
        }
        ++flashCount;
        // The previous flash faded the image to 0, so it is made opaque again before growing from
        // nothing.
        MyUGUI::FadeImmediate(flash, 1);
        flash->SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(flash, engine::Vector3::one(), 0.5f);
        // The flash is full size at 0.5 s, starts fading at 0.75 s and is gone at 1.25 s, well
        // before the earliest next one at 3 s.
        MySuperInvoke::Run(0.75f, engine::Action<>::Owned(this, [this] { MyUGUI::Fade(flashImage.Get(), 0, 0.5f); }));
    }
    // Outside the check above, so the timer keeps running even without an image or slots.
    MySuperInvoke::Run(engine::Random::Range(3.0f, 7.0f), engine::Action<>::Method(this, &Lv5FlashCtrl::Play));
}
