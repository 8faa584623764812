/*
 * Asks the player for a rating on every fourth load until the commit button is used. Start hides
 * the panel, wires the buttons and counts the load; two preference keys carry the rated mark and
 * the count between sessions. Committing sets the mark, passes the request to the rating button's
 * handler and closes the panel.
 */
#include "services/rating/RateUsCtrl.h"

#include "engine/io/PlayerPrefs.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "services/rating/LikeBtn.h"

void RateUsCtrl::Reflect(engine::TypeBuilder<RateUsCtrl>& t) {
    t.Method("Show", &RateUsCtrl::Show).Method("Hide", &RateUsCtrl::Hide).Method("CommitClick", &RateUsCtrl::CommitClick);
}

void RateUsCtrl::Start() {
    // Zero duration, so the panel is hidden at once and not faded out in view.
    MyUGUI::FadeWithRay(this, 0, 0);
    // Once rated, neither the buttons are wired nor the load counted, so the panel no longer opens
    // by itself.
    if (engine::PlayerPrefs::HasKey(kRatedKey)) return;
    if (engine::Button* b = comitBtn.Get())
        b->onClick.AddListener(engine::Action<>::Owned(this, [this] {
            MyPlaySound::Play("click_btn");
            CommitClick();
        }));
    for (auto* cancel : {&cancelBtn1, &cancelBtn2})
        if (engine::Button* b = cancel->Get())
            b->onClick.AddListener(engine::Action<>::Owned(this, [this] {
                MyPlaySound::Play("click_btn");
                Hide();
            }));
    const int loads = engine::PlayerPrefs::GetInt(kLoadCountKey, 0) + 1;
    // Stored before the test, so the count advances whether or not the panel opens. A stored 3
    // becomes 4 and opens it; the next load gives 5 and does not.
    engine::PlayerPrefs::SetInt(kLoadCountKey, loads);
    if (loads % 4 == 0) Show();
}

void RateUsCtrl::Show() { MyUGUI::FadeWithRay(this, 1, 0.5f); }

void RateUsCtrl::Hide() { MyUGUI::FadeWithRay(this, 0, 0.5f); }

void RateUsCtrl::CommitClick() {
    // The mark records the tap, not a finished rating, and is set before the Android side is
    // called.
    engine::PlayerPrefs::SetInt(kRatedKey, 1);
    LikeBtn::Click2();
    MySuperInvoke::Run(1, engine::Action<>::Method(this, &RateUsCtrl::Hide));
}

// The load count is kept, so after a reset the panel comes back at the next multiple of four, not
// at once.
void RateUsCtrl::ClearSave() { engine::PlayerPrefs::DeleteKey(kRatedKey); }
