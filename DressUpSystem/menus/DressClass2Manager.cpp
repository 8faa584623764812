/*
 * Lists the items of the category chosen elsewhere in the dress-up system. A "ChangeType" event
 * opens the menu, and Display joins the ordered ids of dressClass2Data with the records of
 * dressData and hands the result to the grid. The current category is remembered in dressType, so
 * choosing it again does not rebuild the list.
 */
#include "DressUpSystem/menus/DressClass2Manager.h"

#include "engine/core/Log.h"
#include "ui/views/ViewItemDisplay.h"

void DressClass2Manager::Awake() { instance = this; }

BasicGridAdapter* DressClass2Manager::Grid() {
    BasicGridAdapter* g = gridAdapter.Get();
    if (!g) engine::Log::Warning("DressClass2Manager " + gameObject()->name + ": gridAdapter is null");
    return g;
}

void DressClass2Manager::OnDressUpEvent(const DressUpEvent& event) {
    if (event.EventName != "ChangeType") return;
    // Runs for the current category too, so a hidden menu reopens with its list as it was.
    Show();
    if (event.dressType != dressType) {
        dressType = event.dressType;
        Display(dressType);
    }
}

void DressClass2Manager::Display(DressType type) {
    if (!dressClass2Data || !dressData) {
        engine::Log::Error("data is null!");
        return;
    }
    std::vector<DressDataItem> items;
    for (const DressClass2& entry : dressClass2Data->dataList) {
        if (entry.type != type) continue;
        for (int id : entry.dressItems)
            if (const DressDataItem* item = dressData->GetItemWithId(type, id)) items.push_back(*item);
        // Later entries of the same type are ignored.
        break;
    }
    BasicGridAdapter* g = Grid();
    if (!g) return;
    g->SetItems(items);
    ShowAllItem();
}

// isShow keeps a repeated call from reaching the view again; it is updated even when the object
// has no ViewItemDisplay.
void DressClass2Manager::Show() {
    if (isShow) return;
    if (auto* v = GetComponent<ViewItemDisplay>()) v->Show();
    isShow = true;
}

void DressClass2Manager::Hide() {
    if (!isShow) return;
    if (auto* v = GetComponent<ViewItemDisplay>()) v->Hide();
    isShow = false;
}

void DressClass2Manager::ToBottom() {
    if (BasicGridAdapter* g = Grid()) g->ScrollTo(g->GetItemsCount() - 1, 0, 0);
}

// Starts at the last item and is back at the first after about 0.9 s: a 0.1 s delay and a 0.8 s
// scroll.
void DressClass2Manager::ShowAllItem() {
    ToBottom();
    Invoke("ToTopShow", kToTopDelay);
}

void DressClass2Manager::ToTopShow() {
    if (BasicGridAdapter* g = Grid()) g->SmoothScrollTo(0, kToTopSeconds, 0, 0, {}, true);
}

// A slow variant of ShowAllItem, with a scroll of 6 s.
void DressClass2Manager::TestShowAllItem() {
    ToBottom();
    Invoke("TestToTopShow", kToTopDelay);
}

void DressClass2Manager::TestToTopShow() {
    if (BasicGridAdapter* g = Grid()) g->SmoothScrollTo(0, kTestToTopSeconds, 0, 0, {}, false);
}

// Lists a fixed category even if it is the current one, and does not open a hidden menu. Storing
// dressType first means a later "ChangeType" to the same category only shows the menu.
void DressClass2Manager::Fun1() {
    dressType = DressType::Other1;
    Display(dressType);
}

void DressClass2Manager::Fun2() {
    dressType = DressType::Other2;
    Display(dressType);
}

void DressClass2Manager::Reflect(engine::TypeBuilder<DressClass2Manager>& t) {
    t.Method("ToTopShow", &DressClass2Manager::ToTopShow);
    t.Method("TestToTopShow", &DressClass2Manager::TestToTopShow);
    t.Method("Show", &DressClass2Manager::Show);
    t.Method("Hide", &DressClass2Manager::Hide);
    t.Method("ShowAllItem", &DressClass2Manager::ShowAllItem);
    t.Method("TestShowAllItem", &DressClass2Manager::TestShowAllItem);
    t.Method("Fun1", &DressClass2Manager::Fun1);
    t.Method("Fun2", &DressClass2Manager::Fun2);
}
