/*
 * Shows, hides and moves the customer figure. Visibility goes through SetView to the
 * ViewItemDisplay on the same object, while the look comes from the manager's customerId. A jump
 * by station key finds its anchor in the station table and then uses the jump by transform, whose
 * animated form is a chain of timed steps. Moving out is such a jump to startPos followed by a
 * delayed Hide.
 */
#include "supermarket/hall/CustomerDisplayCtrl.h"

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "supermarket/state/Stations.h"
#include "supermarket/state/SupermarketGameManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
// The times fit together: the rise ends at 0.25 s, the landing starts at 0.3 s and the drop at
// 0.35 s. A longer rise would run into the landing, which sets the position itself.
constexpr float kRiseTime = 0.25f;
constexpr float kLandAt = 0.3f;
constexpr float kDropAt = 0.35f;
constexpr float kHideAfterLeave = 0.5f;

}  // namespace

namespace customer {
void ShowLook(engine::Transform* parent) {
    if (!parent) return;
    const int id = SupermarketGameManager::Instance()->customerId;
    // An id outside the child range matches no child, so every look is switched off.
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(i == id);
}
}  // namespace customer

void CustomerDisplayCtrl::UpdateDisplay() { customer::ShowLook(displayParent.Get()); }

void CustomerDisplayCtrl::SetView(bool show, bool immediate) {
    ViewItemDisplay* view = gameObject()->GetComponent<ViewItemDisplay>();
    if (!view) {
        engine::Log::Info("CustomerDisplayCtrl: no ViewItemDisplay on the figure");
        return;
    }
    if (immediate) show ? view->ShowImmediately() : view->HideImmediately();
    else show ? view->Show() : view->Hide();
}

void CustomerDisplayCtrl::Show() { SetView(true, false); }

// The look is set before the view shows, so the figure does not appear with the last customer's
// look. Show leaves the look untouched.
void CustomerDisplayCtrl::ShowImmediate() {
    UpdateDisplay();
    SetView(true, true);
}

void CustomerDisplayCtrl::Hide() { SetView(false, false); }

void CustomerDisplayCtrl::MoveIn() {
    if (engine::Transform* start = startPos.Get()) {
        transform()->SetParent(start, true);
        transform()->SetPosition(start->position());
    }
    Show();
}

void CustomerDisplayCtrl::MoveOut() {
    // With no startPos the jump just logs and returns, but Hide is scheduled all the same, so the
    // figure still goes away.
    JumpTo(startPos.Get(), true);
    MySuperInvoke::Run(kHideAfterLeave, engine::Action<>::Method(this, &CustomerDisplayCtrl::Hide));
}

void CustomerDisplayCtrl::JumpTo(engine::Transform* anchor, bool withAnim) {
    if (!anchor) {
        engine::Log::Info("CustomerDisplayCtrl: no anchor to jump to");
        return;
    }
    // The target is read once, at the call, and both the direct move and the delayed landing use
    // that value; an anchor moved in between does not shift the landing.
    const engine::Vector3 at = anchor->position();
    transform()->SetParent(anchor, true);
    if (!withAnim) {
        transform()->SetPosition(at);
        return;
    }
    MyUGUI::AnchorMoveToWithFade(transform(), {0, kJumpHeight}, kRiseTime);
    MySuperInvoke::Run(kLandAt, engine::Action<>::Owned(this, [this, at] {
                           // First onto the anchor, then 50 up within 0.01 s. That is over by 0.31
                           // s, so the drop of the same 50 at 0.35 s ends on the anchor.
                           transform()->SetPosition(at);
                           MyUGUI::AnchorMoveToWithDisplay(transform(), {0, kJumpHeight}, 0.01f, false);
                       }));
    MySuperInvoke::Run(kDropAt, engine::Action<>::Owned(this, [this] {
                           MyUGUI::AnchorMoveToWithDisplay(transform(), {0, -kJumpHeight}, kRiseTime, false);
                       }));
}

void CustomerDisplayCtrl::JumpTo(const std::string& key, bool withAnim) {
    const StationRow* row = stations::Find(key);
    // The row holds a pointer to a member of this class, null for a station without an anchor. An
    // anchor that is set in the row but empty in the scene reaches the other overload and is
    // logged there.
    if (!row || !row->anchor) return;
    JumpTo((this->*(row->anchor)).Get(), withAnim);
}

void CustomerDisplayCtrl::JumpToTest() {
    MyUGUI::AnchorMoveToWithFade(transform(), {0, 200}, kRiseTime);
    MySuperInvoke::Run(kDropAt, engine::Action<>::Owned(this, [this] {
                           MyUGUI::AnchorMoveToWithDisplay(transform(), {0, -200}, kRiseTime, false);
                       }));
}

void CustomerDisplayCtrl::Reflect(engine::TypeBuilder<CustomerDisplayCtrl>& t) {
    t.Method("UpdateDisplay", &CustomerDisplayCtrl::UpdateDisplay)
        .Method("Show", &CustomerDisplayCtrl::Show)
        .Method("ShowImmediate", &CustomerDisplayCtrl::ShowImmediate)
        .Method("Hide", &CustomerDisplayCtrl::Hide)
        .Method("MoveIn", &CustomerDisplayCtrl::MoveIn)
        .Method("MoveOut", &CustomerDisplayCtrl::MoveOut)
        .Method("JumpToTest", &CustomerDisplayCtrl::JumpToTest)
        .Method("Finish", &CustomerDisplayCtrl::Finish)
        .Method("Play", &CustomerDisplayCtrl::Play);
}
