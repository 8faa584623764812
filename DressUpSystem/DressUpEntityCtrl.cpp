#include "DressUpSystem/DressUpEntityCtrl.h"

#include "DressUpSystem/DressUpDataItem.h"
#include "DressUpSystem/DressUpSystemCreate2.h"
#include "DressUpSystem/DressUpSystemCreate3.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/paint/ImageChange3.h"
#include "interaction/reveal/ImageChange.h"
#include "ui/anims/ImageDisplay.h"

void DressUpEntityCtrl::Reflect(engine::TypeBuilder<DressUpEntityCtrl>& t) {
    t.Method("ShowParticle", &DressUpEntityCtrl::ShowParticle)
        .Method("ShowTest", &DressUpEntityCtrl::ShowTest)
        .Method("HideTest", &DressUpEntityCtrl::HideTest)
        .Method("Clear", &DressUpEntityCtrl::Clear)
        .Method("ShowImmediate", &DressUpEntityCtrl::ShowImmediate);
}

DressUpScreen* DressUpEntityCtrl::ScreenOf(engine::GameObject* modelManager) {
    if (!modelManager) return nullptr;
    if (auto* s = modelManager->GetComponent<DressUpSystemCreate2>()) return s;
    return modelManager->GetComponent<DressUpSystemCreate3>();
}

void DressUpEntityCtrl::Init() {
    if (auto* reveal = GetComponent<ImageChange>()) {
        reveal->finishMessage.TargetGO = gameObject();
        reveal->finishMessage.MessageName = "ShowParticle";
        reveal->finishMessage.ComponentName = "DressUpEntityCtrl";
    }
}

bool DressUpEntityCtrl::isImageChange() const { return GetComponent<ImageChange>() != nullptr; }

void DressUpEntityCtrl::ShowParticle() {
    auto* reveal = GetComponent<ImageChange>();
    if (!reveal || !reveal->Hide2Display) return;
    if (DressUpScreen* screen = ScreenOf(modelManager.Get())) screen->ShowParticle(transform());
}

void DressUpEntityCtrl::Show(bool show) {
    if (show) {
        if (!isImageChange())
            if (DressUpScreen* screen = ScreenOf(modelManager.Get())) screen->ShowParticle(transform());
        gameObject()->GetOrAddComponent<ImageDisplay>()->Show();
    } else if (gameObject()->activeInHierarchy()) {
        gameObject()->GetOrAddComponent<ImageDisplay>()->Hide();
    }
}

void DressUpEntityCtrl::Clear() {
    auto* record = GetComponent<DressUpDataItem>();
    if (record && record->isClearItem()) {
        ShowImmediate();
        return;
    }
    if (auto* reveal = GetComponent<ImageChange>()) {
        reveal->Init();
        if (gameObject()->activeInHierarchy())
            if (ImageChange* linked = reveal->affectImg.Get()) linked->Init();
    }
    gameObject()->SetActive(false);
    if (auto* display = GetComponent<ImageDisplay>()) display->Hide();
}

void DressUpEntityCtrl::ShowImmediate() {
    gameObject()->SetActive(true);
    if (auto* reveal = GetComponent<ImageChange>()) {
        reveal->Hide2Display = true;
        reveal->DisplayOriginColor();
    }
    if (auto* display = GetComponent<ImageDisplay>()) display->Show();
    if (auto* layer = GetComponent<ImageChange3>()) layer->DisplayDef();
}

bool DressUpEntityCtrl::IsShowing() const {
    engine::Transform* parent = transform()->parent();
    if (parent && (!parent->gameObject()->activeInHierarchy() || engine::CanvasGroup::EffectiveAlpha(parent) <= 0.3f))
        return false;
    if (!gameObject()->activeSelf()) return false;
    auto* reveal = GetComponent<ImageChange>();
    if (!reveal) return true;
    return reveal->Hide2Display && reveal->completion >= 1.0f;
}
