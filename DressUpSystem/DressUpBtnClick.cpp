#include "DressUpSystem/DressUpBtnClick.h"

#include "DressUpSystem/DressUpDataItem.h"
#include "DressUpSystem/DressUpSystemCreate2.h"
#include "DressUpSystem/DressUpSystemCreate3.h"
#include "engine/ui/Button.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "interaction/scrolldrag/DragDirectionCheckBtn.h"
#include "ui/particles/ParticleManager.h"
#include "ui/relays/PointerDown.h"

void DressUpClass1BtnClick::Reflect(engine::TypeBuilder<DressUpClass1BtnClick>& t) {
    t.Method("Click", &DressUpClass1BtnClick::Click).Method("InitInvoke", &DressUpClass1BtnClick::InitInvoke);
}

void DressUpClass1BtnClick::Start() { Invoke("InitInvoke", 0.1f); }

void DressUpClass1BtnClick::InitInvoke() {
    auto* check = GetComponent<DragDirectionCheckBtn>();
    if (!check) return;
    if (check->checkVertical) check->AddHorizontalListener(engine::Action<>::Method(this, &DressUpClass1BtnClick::Click));
    if (check->checkHorizontal) check->AddVerticalListener(engine::Action<>::Method(this, &DressUpClass1BtnClick::Click));
}

void DressUpClass1BtnClick::Awake() {
    gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(engine::Action<>::Method(this, &DressUpClass1BtnClick::Click));
}

void DressUpClass1BtnClick::Click() {
    engine::GameObject* model = modelManager.Get();
    auto* record = GetComponent<DressUpDataItem>();
    if (!model || !record) return;
    if (auto* screen = model->GetComponent<DressUpSystemCreate2>())
        screen->ChangeClass1(record);
    else if (auto* screen3 = model->GetComponent<DressUpSystemCreate3>())
        screen3->ChangeClass1(record->typeName);
}

void DressUpClass2BtnClick::Reflect(engine::TypeBuilder<DressUpClass2BtnClick>& t) {
    t.Method("Click", &DressUpClass2BtnClick::Click);
}

void DressUpClass2BtnClick::Awake() {
    gameObject()->GetOrAddComponent<engine::Button>()->onClick.AddListener(
        engine::Action<>::Method(this, &DressUpClass2BtnClick::Click));
}

void DressUpClass2BtnClick::Click() {
    if (!LimitExec::Instance()->IsUsable(kLimitKey, 0.1f, ParticleManager::Instance())) return;
    engine::GameObject* model = modelManager.Get();
    auto* record = GetComponent<DressUpDataItem>();
    if (!model || !record) return;
    auto* screen2 = model->GetComponent<DressUpSystemCreate2>();
    DressUpScreen* screen = screen2 ? static_cast<DressUpScreen*>(screen2) : model->GetComponent<DressUpSystemCreate3>();
    if (!screen) return;
    if (record->isClearItem()) {
        screen->ClearType(record);
        MyPlaySound::Play("click_btn");
        return;
    }
    screen->ChangeItem(record, screen2 != nullptr);
}
