// A cell of the category grid: shows the category's icon; BtnClick (wired to the cell's button in
// scene data) broadcasts "ChangeType" with its category.
#pragma once

#include <memory>

#include "DressUpSystem/model/DressData.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class Class1GridAdapterItem : public engine::Behaviour {
    ENGINE_COMPONENT(Class1GridAdapterItem, engine::Behaviour)
public:
    Class1GridAdapterItem() = default;
    Class1GridAdapterItem(const Class1GridAdapterItem&) = default;

    engine::Ref<engine::Image> iconImg;
    DressClass1 data;
    engine::Ref<engine::GameObject> iconEntity;
    engine::Ref<engine::GameObject> effectPrefab;

    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetData(const DressClass1& category);
    void SetPrefab(engine::Transform* node, engine::GameObject* prefab);
    void BtnClick();

    static void Reflect(engine::TypeBuilder<Class1GridAdapterItem>& t);
};
