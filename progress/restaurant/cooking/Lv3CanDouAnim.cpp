/*
 * Staggers a row of beans from board to basket with one delayed Drop per index. Init restores the
 * starting look, Play schedules the drops, and finEvent is raised by Finish, not by Play.
 */
#include "progress/restaurant/cooking/Lv3CanDouAnim.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"

void Lv3CanDouAnim::Init() {
    for (auto& bean : itemArray1) MyUGUI::FadeImmediate(bean.Get(), 1);
    // Basket copies are put back at their local origin as well as hidden, because Drop moves them
    // away from it.
    for (auto& bean : itemArray2) {
        MyUGUI::FadeImmediate(bean.Get(), 0);
        if (engine::Transform* t = bean.Get()) t->SetLocalPosition({0, 0, 0});
    }
}

void Lv3CanDouAnim::Play() {
    // The longer array sets the count, so uneven arrays still play out. With 5 board beans and 3
    // basket copies, Drop runs for 0 to 4, the last at 1.0 s, and its size checks skip the missing
    // copies.
    const int n = static_cast<int>(std::max(itemArray1.size(), itemArray2.size()));
    if (n > 0) Drop(0);
    for (int i = 1; i < n; ++i) MySuperInvoke::Run(i * kGap, engine::Action<>::Owned(this, [this, i] { Drop(i); }));
}

void Lv3CanDouAnim::Drop(int i) {
    if (i < static_cast<int>(itemArray1.size())) MyUGUI::FadeImmediate(itemArray1[i].Get(), 0);
    if (i < static_cast<int>(itemArray2.size())) {
        MyUGUI::FadeImmediate(itemArray2[i].Get(), 1);
        MyUGUI::AnchorMoveToWithFade(itemArray2[i].Get(), {0, -200}, kDropTime);
    }
    MyPlaySound::Play("入篮子", 0);
}

void Lv3CanDouAnim::Reflect(engine::TypeBuilder<Lv3CanDouAnim>& t) {
    t.Method("Init", &Lv3CanDouAnim::Init).Method("Play", &Lv3CanDouAnim::Play).Method("Finish", &Lv3CanDouAnim::Finish);
}
