/*
 * Plays a countdown that is scheduled whole at the start: Play sets the hands, then queues the
 * turn, one call per tick and the final hide, all measured from the same moment. Stop works on
 * what is already queued, ending the hand tweens and dropping the calls under the tick tag.
 */
#include "progress/gym/Lv2ClockCtrl.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/views/ViewItemDisplay.h"

void Lv2ClockCtrl::Reflect(engine::TypeBuilder<Lv2ClockCtrl>& t) {
    t.Method("Play", &Lv2ClockCtrl::Play)
        .Method("Stop", &Lv2ClockCtrl::Stop)
        .Method("Show", &Lv2ClockCtrl::Show)
        .Method("Hide", &Lv2ClockCtrl::Hide)
        .Method("Test", &Lv2ClockCtrl::Test);
}

void Lv2ClockCtrl::Show() {
    if (auto* view = GetComponent<ViewItemDisplay>(); view && !view->isShowing()) view->Show();
}

void Lv2ClockCtrl::Hide() {
    if (auto* view = GetComponent<ViewItemDisplay>()) view->Hide();
}

void Lv2ClockCtrl::Play() {
    float delay = 0;
    if (auto* view = GetComponent<ViewItemDisplay>(); view && !view->isShowing()) {
        view->Show();
        // The wait is taken out of the turning time, not added to it: 13 s on a hidden face leaves
        // 12.2 s of turning, and 0.8 + 12.2 still ends at 13.
        delay = 0.8f;
    }
    for (auto [hand, angle] : {std::pair{rotate1.Get(), angle1}, std::pair{rotate2.Get(), angle2}})
        if (hand) hand->SetLocalEulerAngles(isClockwise ? engine::Vector3{0, 0, 0} : angle);
    const float t = duration - delay;
    MySuperInvoke::Run(delay, engine::Action<>::Owned(this, [this, t] {
                           if (isClockwise) {
                               // An angle of -720 is the same orientation as 0, so a turn by the
                               // shortest way would not move the hand; going in legs of at most
                               // 170 degrees takes at least five of them.
                               MyUGUI::Rotate(rotate1.Get(), angle1, t);
                               MyUGUI::Rotate(rotate2.Get(), angle2, t);
                           } else {
                               for (engine::Transform* hand : {rotate1.Get(), rotate2.Get()})
                                   if (hand) engine::Tweens::LocalRotate(hand, {0, 0, 0}, t).SetEase(engine::Ease::Linear);
                           }
                       }));
    // Two ticks a second, rounded to a whole number: 3 s gives 6 ticks, while 2.2 s after a wait
    // gives 4, at 0.8, 1.3, 1.8 and 2.3 s.
    const int n = static_cast<int>(std::lround(t * 2));
    for (int i = 0; i < n; ++i)
        MySuperInvoke::Run(delay + 0.5f * static_cast<float>(i), kTickTag,
                          engine::Action<>::Owned(this, [] { MyPlaySound::Play("钟表"); }));
    // Uses the full duration, as it counts from now and not from the end of the wait. It carries
    // no tag, so the Kill in Stop leaves it queued.
    MySuperInvoke::Run(duration, engine::Action<>::Method(this, &Lv2ClockCtrl::Hide));
}

void Lv2ClockCtrl::Stop() {
    for (engine::Transform* hand : {rotate1.Get(), rotate2.Get()})
        if (hand) engine::Tweens::Kill(hand);
    MySuperInvoke::Kill({kTickTag});
}

void Lv2ClockCtrl::Test() {
    if (engine::Transform* hand = rotate1.Get()) {
        hand->SetLocalEulerAngles(angle1);
        engine::Tweens::LocalRotate(hand, {0, 0, 90}, 3);
    }
}
