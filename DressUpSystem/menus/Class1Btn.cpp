/*
 * Connects a category button to the dress-up events: Start hooks BtnClick to the object's Button,
 * if there is one.
 */
#include "DressUpSystem/menus/Class1Btn.h"

#include "DressUpSystem/model/DressUpEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/sound/MyPlaySound.h"
#include "ui/particles/ParticleManager.h"

void Class1Btn::Start() {
    if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener(engine::Action<>::Method(this, &Class1Btn::BtnClick));
}

void Class1Btn::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* img = iconImg.Get()) {
        img->SetSprite(std::move(sprite));
        img->SetNativeSize();
    }
}

// The category is read at click time, so data may still be assigned after Start. The effect is
// left out when there is no ParticleManager.
void Class1Btn::BtnClick() {
    DressUpEvent::ChangeType(data.type);
    MyPlaySound::Play("click_btn");
    if (ParticleManager* p = ParticleManager::Instance()) p->Show(transform()->position(), "Star", nullptr, false);
}

void Class1Btn::Reflect(engine::TypeBuilder<Class1Btn>& t) { t.Method("BtnClick", &Class1Btn::BtnClick); }
