/*
 * Links the items through their events: OnEnable hooks the end of each to the Play of the next and
 * the last to Finish, so Play only has to start the first. Both work on the list from Items, which
 * must give the same items each time for the chain to hold.
 */
#include "progress/fruit/Lv2QieShuiGuoCtrl.h"

#include "progress/fruit/Lv2QieShuiGuoItemCtrl.h"

std::vector<Lv2QieShuiGuoItemCtrl*> Lv2QieShuiGuoCtrl::Items() const {
    std::vector<Lv2QieShuiGuoItemCtrl*> items;
    // Dropping empty entries before wiring joins their neighbours: with A, empty, C the end of A
    // plays C.
    for (const auto& r : itemCtrls)
        if (Lv2QieShuiGuoItemCtrl* i = r.Get()) items.push_back(i);
    return items;
}

void Lv2QieShuiGuoCtrl::OnEnable() {
    // Enabling can happen repeatedly; a second wiring would play each next item twice.
    if (wired_) return;
    wired_ = true;
    const std::vector<Lv2QieShuiGuoItemCtrl*> items = Items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + 1 < items.size()) {
            engine::Ref<Lv2QieShuiGuoItemCtrl> next(items[i + 1]);
            items[i]->finEvent.AddListener(engine::Action<>::Owned(this, [next] {
                if (Lv2QieShuiGuoItemCtrl* n = next.Get()) n->Play();
            }));
        } else {
            items[i]->finEvent.AddListener(engine::Action<>::Method(this, &Lv2QieShuiGuoCtrl::Finish));
        }
    }
}

void Lv2QieShuiGuoCtrl::Play() {
    const std::vector<Lv2QieShuiGuoItemCtrl*> items = Items();
    // An empty chain has no item whose end could call Finish, so it ends here at once.
    if (items.empty()) {
        Finish();
        return;
    }
    items.front()->Play();
}

void Lv2QieShuiGuoCtrl::Finish() { finEvent.Invoke(); }

void Lv2QieShuiGuoCtrl::Reflect(engine::TypeBuilder<Lv2QieShuiGuoCtrl>& t) {
    t.Method("Play", &Lv2QieShuiGuoCtrl::Play).Method("Finish", &Lv2QieShuiGuoCtrl::Finish);
}
