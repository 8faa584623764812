/*
 * Turns the progress of a circling control into a cross-fade between two sets of pictures. Start
 * wires the control's events to ValueChange and Finish, so after Play the control drives
 * everything until its finish event.
 */
#include "minigames/kitchen/JiaoBanCtrl.h"

#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/knobs/RotatingTouchControl.h"
#include "minigames/kitchen/BlenderAnim.h"

void JiaoBanCtrl::Start() {
    if (RotatingTouchControl* control = touchControl.Get()) {
        // Subscribed in Start and not in Play, so repeated plays add no second listener.
        control->ValueChangeEvent.AddListener(engine::Action<float>::Method(this, &JiaoBanCtrl::ValueChange));
        control->finEvent.AddListener(engine::Action<>::Method(this, &JiaoBanCtrl::Finish));
    }
    // Only the result pictures are hidden here; the start pictures keep their look until the first
    // progress value.
    for (auto& img : displayImgArray) MyUGUI::FadeImmediate(img.Get(), 0);
}

void JiaoBanCtrl::Play() {
    if (BlenderAnim* stick = jiaoBanBangView.Get()) stick->Show();
    MySuperInvoke::Run(kStartDelay, engine::Action<>::Owned(this, [this] {
                           if (RotatingTouchControl* control = touchControl.Get()) control->Play();
                       }));
}

void JiaoBanCtrl::ValueChange(float value) {
    // At progress 0.25 the results go to 0.25 and the start pictures to 0.75; the short fade
    // smooths the steps between values.
    for (auto& img : displayImgArray) MyUGUI::Fade(img.Get(), value, kFadeTime);
    for (auto& img : hideImgArray) MyUGUI::Fade(img.Get(), 1 - value, kFadeTime);
}

void JiaoBanCtrl::Finish() {
    if (BlenderAnim* stick = jiaoBanBangView.Get()) stick->Hide();
    MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void JiaoBanCtrl::Reflect(engine::TypeBuilder<JiaoBanCtrl>& t) {
    t.Method("Play", &JiaoBanCtrl::Play)
        .Method("ValueChange", &JiaoBanCtrl::ValueChange)
        .Method("Finish", &JiaoBanCtrl::Finish);
}
