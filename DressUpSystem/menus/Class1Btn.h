// A plain category button (screens without a grid): its click broadcasts "ChangeType" with its
// category, plays "click_btn" and shows the "Star" effect at the button.
#pragma once

#include <memory>

#include "DressUpSystem/model/DressData.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class Class1Btn : public engine::Behaviour {
    ENGINE_COMPONENT(Class1Btn, engine::Behaviour)
public:
    Class1Btn() = default;
    Class1Btn(const Class1Btn&) = default;

    engine::Ref<engine::Image> iconImg;
    DressClass1 data;

    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetData(const DressClass1& category) { data = category; }
    void BtnClick();

    static void Reflect(engine::TypeBuilder<Class1Btn>& t);

protected:
    void Start() override;
};
