// A cell of the item grid: shows the item's icon and sizes itself around it (its layout element's
// preferred height = max(minHeight, icon height) + marginX, preferred width = max(minWidth, icon
// width) + marginY); BtnClick broadcasts "ChangeItem" with its item, with a tap effect placed under
// the cell's fourth ancestor (the grid's screen), and plays "click_btn".
#pragma once

#include <functional>

#include "DressUpSystem/model/DressData.h"
#include "engine/core/GameObject.h"

class Class2GridAdapterItem : public engine::Behaviour {
    ENGINE_COMPONENT(Class2GridAdapterItem, engine::Behaviour)
public:
    Class2GridAdapterItem() = default;
    Class2GridAdapterItem(const Class2GridAdapterItem&) = default;

    int itemId = 0;
    float minHeight = 50;
    float minWidth = 50;
    float marginX = 0;
    float marginY = 0;
    engine::Ref<engine::GameObject> iconEntity;
    engine::Ref<engine::GameObject> selectedLightGO;
    engine::Ref<engine::GameObject> effectPrefab;

    void SetData(const DressDataItem& record);
    // The same, then the highlight shows exactly when selected and the cell button's run-time click
    // listeners become the action alone.
    void SetData(const DressDataItem& record, bool selected, std::function<void()> action);
    void SetPrefab(engine::Transform* node, engine::GameObject* prefab);
    void UpdateBtnSize();
    void BtnClick();

    static void Reflect(engine::TypeBuilder<Class2GridAdapterItem>& t);
};
