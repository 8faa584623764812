/*
 * Shows one item record in a grid cell that can be bound again and again. Binding replaces the
 * icon, measures it, sets the highlight and swaps the click action. The grid's action is what
 * calls BtnClick, which sends the item change and adds the effect and sound.
 */
#include "DressUpSystem/menus/Class2GridAdapterItem.h"

#include <algorithm>

#include "DressUpSystem/menus/CellSlot.h"
#include "DressUpSystem/model/DressUpEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "foundation/sound/MyPlaySound.h"

void Class2GridAdapterItem::SetData(const DressDataItem& record) {
    itemId = record.id;
    // The icon has to be in place first, because UpdateBtnSize measures iconEntity.
    SetPrefab(transform(), record.iconPrefab.Get());
    UpdateBtnSize();
}

void Class2GridAdapterItem::SetData(const DressDataItem& record, bool selected, std::function<void()> action) {
    SetData(record);
    if (engine::GameObject* light = selectedLightGO.Get()) light->SetActive(selected);
    auto* button = GetComponent<engine::Button>();
    // The cell's own button wins; otherwise the first one found below it is used, inactive ones
    // included.
    if (!button) button = gameObject()->GetComponentInChildren<engine::Button>(true);
    if (!button) return;
    // Without this, a cell bound a second time would also run the action of its earlier record.
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(engine::Action<>::Owned(this, std::move(action)));
}

void Class2GridAdapterItem::SetPrefab(engine::Transform* node, engine::GameObject* prefab) {
    iconEntity = CellSlot::SetPrefab(node, prefab);
}

// With the default minimums and margins, an icon 40 wide and 120 high gives a preferred width of
// 50 and height of 120.
void Class2GridAdapterItem::UpdateBtnSize() {
    auto* le = GetComponent<engine::LayoutElement>();
    if (!le) le = gameObject()->AddComponent<engine::LayoutElement>();
    engine::Vector2 icon = CellSlot::SizeOf(iconEntity.Get());
    le->preferredHeight = std::max(minHeight, icon.y) + marginX;
    le->preferredWidth = std::max(minWidth, icon.x) + marginY;
}

void Class2GridAdapterItem::BtnClick() {
    DressUpEvent::ChangeItem(itemId);
    if (engine::GameObject* fx = effectPrefab.Get()) {
        engine::Transform* host = transform();
        // Stops early at the root, leaving host null; the item change and the sound still happen
        // then.
        for (int i = 0; i < 4 && host; ++i) host = host->parent();
        if (!host) {
            engine::Log::Warning("Class2GridAdapterItem " + gameObject()->name +
                                 ": fewer than four ancestors, no tap effect");
        } else {
            engine::GameObject* copy = engine::Instantiate(fx, host, false);
            // The copy is moved while inactive, so that the effect starts at the cell and not
            // where it was instantiated.
            copy->SetActive(false);
            copy->transform()->SetPosition(transform()->position());
            copy->SetActive(true);
        }
    }
    MyPlaySound::Play("click_btn");
}

void Class2GridAdapterItem::Reflect(engine::TypeBuilder<Class2GridAdapterItem>& t) {
    t.Method("BtnClick", &Class2GridAdapterItem::BtnClick);
    t.Method("UpdateBtnSize", &Class2GridAdapterItem::UpdateBtnSize);
}
