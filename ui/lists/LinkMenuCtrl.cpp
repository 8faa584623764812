/*
 * Drives a menu in which a button's index selects the marks and the panel to show. Awake ties the
 * buttons to their indices, and a click arrives in BtnClick, which updates marks and panels in one
 * pass. Show and Hide act on the ViewItemDisplay of the menu's own object. Delayed steps hold Refs
 * and check them when they run, since objects may be gone by then.
 */
#include "ui/lists/LinkMenuCtrl.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/lists/ScrollViewWithDressUpBtn.h"
#include "ui/views/ViewItemDisplay.h"

void LinkMenuCtrl::Reflect(engine::TypeBuilder<LinkMenuCtrl>& t) {
    t.Method("BtnClick", &LinkMenuCtrl::BtnClick)
        .Method("Show", &LinkMenuCtrl::Show)
        .Method("Hide", &LinkMenuCtrl::Hide)
        .Method("Finish", &LinkMenuCtrl::Finish)
        .Method("Play", &LinkMenuCtrl::Play);
}

// `class1Items` sets the expected length. The flag is raised before logging and stays up, so later
// clicks do not repeat the warning.
void LinkMenuCtrl::CheckArrays() {
    const size_t n = class1Items.size();
    if (warnedUnequal_ || (class1ItemSelecteds.size() == n && class1ItemUnSelecteds.size() == n && class2Items.size() == n)) return;
    warnedUnequal_ = true;
    engine::Log::Warning("LinkMenuCtrl: arrays of unequal length (" + gameObject()->name + ")");
}

void LinkMenuCtrl::Awake() {
    CheckArrays();
    const size_t n = class1Items.size();
    engine::Ref<LinkMenuCtrl> self(this);
    // An empty slot gets no listener but still counts: with slot 1 empty, the button in slot 2
    // opens panel 2.
    for (size_t i = 0; i < n; ++i)
        if (engine::Button* b = class1Items[i].Get()) {
            const int index = static_cast<int>(i);
            b->onClick.AddListener(engine::Action<>::Owned(this, [self, index] {
                if (LinkMenuCtrl* s = self.Get()) s->BtnClick(index);
            }));
        }
}

// An index outside the arrays, such as -1, matches nothing: the selected marks go off, the
// unselected ones on, and the panels are hidden.
void LinkMenuCtrl::BtnClick(int index) {
    CheckArrays();
    for (size_t i = 0; i < class1ItemSelecteds.size(); ++i)
        if (engine::Transform* mark = class1ItemSelecteds[i].Get()) mark->gameObject()->SetActive(static_cast<int>(i) == index);
    for (size_t i = 0; i < class1ItemUnSelecteds.size(); ++i)
        if (engine::Transform* mark = class1ItemUnSelecteds[i].Get()) mark->gameObject()->SetActive(static_cast<int>(i) != index);
    for (size_t i = 0; i < class2Items.size(); ++i) {
        ViewItemDisplay* panel = class2Items[i].Get();
        if (!panel) continue;
        if (static_cast<int>(i) != index) {
            panel->Hide(true);
            continue;
        }
        // The last sibling is drawn over the others, so the opened panel lies on top.
        panel->transform()->SetAsLastSibling();
        panel->Show(true);
        if (auto* list = panel->GetComponentInChildren<ScrollViewWithDressUpBtn>(true)) {
            // The jump comes first so that the delayed scroll starts from the left end.
            list->ToLeftImmediate();
            engine::Ref<ScrollViewWithDressUpBtn> ref(list);
            MySuperInvoke::Run(kScrollDelay, engine::Action<>::Owned(this, [ref] {
                if (ScrollViewWithDressUpBtn* l = ref.Get()) l->ToRight();
            }));
        }
    }
}

void LinkMenuCtrl::Show() {
    if (auto* view = GetComponent<ViewItemDisplay>()) view->Show();
    else engine::Log::Warning("LinkMenuCtrl: no ViewItemDisplay (" + gameObject()->name + ")");
}

// Hides the panels at once and the menu's own view 0.5 s later. That view is looked up only when
// the delay has passed.
void LinkMenuCtrl::Hide() {
    for (auto& ref : class2Items)
        if (ViewItemDisplay* panel = ref.Get()) panel->Hide(true);
    engine::Ref<LinkMenuCtrl> self(this);
    MySuperInvoke::Run(kHideDelay, engine::Action<>::Owned(this, [self] {
        if (LinkMenuCtrl* s = self.Get()) {
            if (auto* view = s->GetComponent<ViewItemDisplay>()) view->Hide();
            else engine::Log::Warning("LinkMenuCtrl: no ViewItemDisplay (" + s->gameObject()->name + ")");
        }
    }));
}
