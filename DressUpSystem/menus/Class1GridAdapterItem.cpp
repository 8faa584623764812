/*
 * Binds a category to a grid cell, replacing the previous icon each time SetData runs, and
 * announces that category when the cell is clicked.
 */
#include "DressUpSystem/menus/Class1GridAdapterItem.h"

#include "DressUpSystem/menus/CellSlot.h"
#include "DressUpSystem/model/DressUpEvent.h"
#include "engine/core/Objects.h"
#include "engine/ui/Image.h"

void Class1GridAdapterItem::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* img = iconImg.Get()) {
        img->SetSprite(std::move(sprite));
        img->SetNativeSize();
    }
}

void Class1GridAdapterItem::SetData(const DressClass1& category) {
    data = category;
    SetPrefab(transform(), data.iconPrefab.Get());
}

// iconEntity follows the slot's content: it is the new copy, or null when the category has no icon
// template.
void Class1GridAdapterItem::SetPrefab(engine::Transform* node, engine::GameObject* prefab) {
    iconEntity = CellSlot::SetPrefab(node, prefab);
}

// The effect is optional and becomes a child of the cell, so it moves with the cell as the grid
// scrolls.
void Class1GridAdapterItem::BtnClick() {
    if (engine::GameObject* fx = effectPrefab.Get()) engine::Instantiate(fx, transform(), false);
    DressUpEvent::ChangeType(data.type);
}

void Class1GridAdapterItem::Reflect(engine::TypeBuilder<Class1GridAdapterItem>& t) {
    t.Method("BtnClick", &Class1GridAdapterItem::BtnClick);
}
