#include "minigames/clock/ClockCtrl.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/views/ViewItemDisplay.h"

void ClockCtrl::Play() {
    float lead = 0;
    auto* view = gameObject()->GetComponent<ViewItemDisplay>();
    if (view && !view->isShowing()) {
        view->Show();
        lead = kShowLead;
    }
    if (isClockwise) {
        if (rotate1) rotate1->SetLocalEulerAngles({});
        if (rotate2) rotate2->SetLocalEulerAngles({});
    } else {
        if (rotate1) rotate1->SetLocalEulerAngles(angle1);
        if (rotate2) rotate2->SetLocalEulerAngles(angle2);
    }
    // A duration inside the lead leaves no run time: the hands jump to their ends and nothing ticks.
    const float runTime = std::max(0.0f, duration - lead);
    if (lead > 0)
        MySuperInvoke::Run(lead, engine::Action<>::Owned(this, [this, runTime] { Sweep(runTime); }));
    else
        Sweep(runTime);
}

void ClockCtrl::Sweep(float runTime) {
    if (isClockwise) {
        MyUGUI::Rotate(rotate1.Get(), angle1, runTime);
        MyUGUI::Rotate(rotate2.Get(), angle2, runTime);
    } else {
        // Turning back by minus the angles: a hand set to whole turns reads back as zero, so an
        // absolute turn to zero would not sweep at all (or would go the long way round).
        MyUGUI::RotateAdd(rotate1.Get(), -angle1, runTime);
        MyUGUI::RotateAdd(rotate2.Get(), -angle2, runTime);
    }
    const int ticks = engine::Mathf::RoundToInt(2 * runTime);
    for (int i = 0; i < ticks; ++i) {
        if (i == 0)
            MyPlaySound::Play("钟表", 0);
        else
            MySuperInvoke::Run(kTickGap * i, engine::Action<>::Owned(this, [] { MyPlaySound::Play("钟表", 0); }));
    }
    MySuperInvoke::Run(runTime, engine::Action<>::Method(this, &ClockCtrl::Hide));
}

void ClockCtrl::Show() {
    if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Show(true);
}

void ClockCtrl::Hide() {
    if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
}

void ClockCtrl::Test() {
    if (!rotate1) return;
    rotate1->SetLocalEulerAngles(angle1);
    MyUGUI::Rotate(rotate1.Get(), {0, 0, 90}, kTestTime);
}

void ClockCtrl::Reflect(engine::TypeBuilder<ClockCtrl>& t) {
    t.Method("Play", &ClockCtrl::Play)
        .Method("Show", &ClockCtrl::Show)
        .Method("Hide", &ClockCtrl::Hide)
        .Method("Test", &ClockCtrl::Test);
}
