#include "DressUpSystem/DressUpFinishRules.h"

#include <algorithm>

#include "DressUpSystem/DressUpSystemCreate2.h"
#include "DressUpSystem/DressUpSystemCreate3.h"
#include "engine/ui/Button.h"
#include "ui/views/ViewItemDisplay.h"

void DressUpFinishCheck::Start() {
    auto listener = engine::Action<std::string, std::string>::Method(this, &DressUpFinishCheck::OnChange);
    if (auto* s = GetComponent<DressUpSystemCreate2>()) s->dressUpChangeEvent.AddListener(listener);
    if (auto* s = GetComponent<DressUpSystemCreate3>()) s->dressUpChangeEvent.AddListener(listener);
}

void DressUpFinishCheck::OnChange(std::string type, std::string) {
    auto it = std::find(targetTypeNames.begin(), targetTypeNames.end(), type);
    if (it == targetTypeNames.end()) return;
    ++count;
    if (oneTypeOneTime) targetTypeNames.erase(it);
    if (count < changeCount) return;
    if (auto* s = GetComponent<DressUpSystemCreate2>()) s->ShowFinishBtn();
    if (auto* s = GetComponent<DressUpSystemCreate3>()) s->ShowFinishBtn();
}

void DressUpFinishCheck2::Start() {
    if (auto* s = GetComponent<DressUpSystemCreate2>())
        s->dressUpChangeEvent.AddListener(engine::Action<std::string, std::string>::Method(this, &DressUpFinishCheck2::OnChange));
}

void DressUpFinishCheck2::OnChange(std::string type, std::string) {
    if (std::find(targetTypeNames.begin(), targetTypeNames.end(), type) == targetTypeNames.end()) return;
    ++count;
    if (count >= changeCount)
        if (auto* s = GetComponent<DressUpSystemCreate2>()) s->ShowFinishBtn();
}

void DressUpFinishBtn::Start() {
    count = 0;
    isShow = false;
    DressUpSystemCreate2* s = gameObject()->GetComponentInParent<DressUpSystemCreate2>(true);
    screen_ = s;
    if (s) s->dressUpChangeEvent.AddListener(engine::Action<std::string, std::string>::Method(this, &DressUpFinishBtn::OnChange));
    gameObject()->GetOrAddComponent<engine::Button>()->onClick.AddListener(engine::Action<>::Method(this, &DressUpFinishBtn::Finish));
}

void DressUpFinishBtn::OnChange(std::string, std::string) {
    ++count;
    if (count >= 3 && !isShow) {
        isShow = true;
        gameObject()->GetOrAddComponent<ViewItemDisplay>()->Show();
    }
}

void DressUpFinishBtn::Finish() {
    if (DressUpScreen* s = screen_.Get()) s->Finish();
}
