/*
 * Turns a click into an item change and fits the button around its icon; of the record, only the
 * id is kept.
 */
#include "DressUpSystem/menus/Class2Btn.h"

#include <algorithm>

#include "DressUpSystem/model/DressUpEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void Class2Btn::Start() {
    if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener(engine::Action<>::Method(this, &Class2Btn::BtnClick));
}

// The button itself is not resized here, so call this before SetData, or call UpdateBtnSize
// afterwards.
void Class2Btn::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* img = iconImg.Get()) {
        img->SetSprite(std::move(sprite));
        img->SetNativeSize();
    }
}

void Class2Btn::SetData(const DressDataItem& record) {
    itemId = record.id;
    UpdateBtnSize();
}

// Each side is compared with its own minimum: with the defaults, an 80 by 30 icon gives an 80 by
// 50 button.
void Class2Btn::UpdateBtnSize() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    engine::Vector2 icon;
    if (engine::Image* img = iconImg.Get())
        if (auto* irt = dynamic_cast<engine::RectTransform*>(img->transform())) icon = irt->rect().size();
    rt->SetSizeDelta({std::max(minWidth, icon.x), std::max(minHeight, icon.y)});
}

void Class2Btn::BtnClick() { DressUpEvent::ChangeItem(itemId); }

void Class2Btn::Reflect(engine::TypeBuilder<Class2Btn>& t) { t.Method("BtnClick", &Class2Btn::BtnClick); }
