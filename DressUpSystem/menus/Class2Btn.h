// A plain item button: its click broadcasts "ChangeItem" with its item; SetData sizes the button to
// its icon image, at least minWidth by minHeight.
#pragma once

#include <memory>

#include "DressUpSystem/model/DressData.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class Class2Btn : public engine::Behaviour {
    ENGINE_COMPONENT(Class2Btn, engine::Behaviour)
public:
    Class2Btn() = default;
    Class2Btn(const Class2Btn&) = default;

    engine::Ref<engine::Image> iconImg;
    int itemId = 0;
    float minHeight = 50;
    float minWidth = 50;

    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetData(const DressDataItem& record);
    void UpdateBtnSize();
    void BtnClick();

    static void Reflect(engine::TypeBuilder<Class2Btn>& t);

protected:
    void Start() override;
};
