/*
 * Runs one clock sequence from a single Play: show if needed, turn with ticks, shake, hide. The
 * steps are chained by timers, each started when the previous one fires, and the time spent on
 * showing is taken out of the turning time so that the ring still comes `duration` after the call.
 */
#include "minigames/kitchen/ClockCtrl2.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kShakeStrength = 50;
constexpr int kShakeVibrato = 500;
constexpr float kShakeRandomness = 90;
}  // namespace

void ClockCtrl2::Play() {
    float lead = 0;
    // Without a view, or with one already showing, `lead` stays 0 and the hands start at once.
    auto* view = gameObject()->GetComponent<ViewItemDisplay>();
    if (view && !view->isShowing()) {
        view->Show();
        lead = kShowLead;
    }
    if (rotate1) rotate1->SetLocalEulerAngles({});
    if (rotate2) rotate2->SetLocalEulerAngles({});
    // With `duration` 3 a hidden clock turns for 3 - 0.8 = 2.2 s, a visible one for the full 3 s.
    const float turnTime = duration - lead;
    if (lead > 0)
        MySuperInvoke::Run(lead, engine::Action<>::Owned(this, [this, turnTime] { Turn(turnTime); }));
    else
        Turn(turnTime);
}

void ClockCtrl2::Turn(float turnTime) {
    // A `duration` shorter than the lead gives a negative time; as 0 it yields no ticks and goes
    // on to the shake.
    if (turnTime < 0) turnTime = 0;
    MyUGUI::Rotate(rotate1.Get(), angle1, turnTime);
    MyUGUI::Rotate(rotate2.Get(), angle2, turnTime);
    // 2.2 s gives 4.4, rounded to 4 ticks at 0, 0.5, 1 and 1.5 s; 3 s gives 6.
    const int ticks = engine::Mathf::RoundToInt(2 * turnTime);
    for (int i = 0; i < ticks; ++i) {
        if (i == 0)
            MyPlaySound::Play("钟表", 0);
        else
            MySuperInvoke::Run(kTickGap * i, engine::Action<>::Owned(this, [] { MyPlaySound::Play("钟表", 0); }));
    }
    MySuperInvoke::Run(turnTime, engine::Action<>::Owned(this, [this] {
                           engine::Tweens::ShakePosition(shakeTran.Get(), kShakeTime,
                                                         {kShakeStrength, kShakeStrength, 0}, kShakeVibrato,
                                                         kShakeRandomness, true);
                           MySuperInvoke::Run(kShakeTime, engine::Action<>::Method(this, &ClockCtrl2::Hide));
                       }));
}

void ClockCtrl2::Show() {
    if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Show(true);
}

void ClockCtrl2::Hide() {
    if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
}

void ClockCtrl2::Reflect(engine::TypeBuilder<ClockCtrl2>& t) {
    t.Method("Play", &ClockCtrl2::Play).Method("Show", &ClockCtrl2::Show).Method("Hide", &ClockCtrl2::Hide);
}
