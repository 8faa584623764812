/*
 * Drives a small panel with two buttons and settles the app's language on a first run. Awake hides
 * the panel and Start connects the buttons, each handle being tested first, so a panel or button
 * left unset is skipped. Start then stores a language if none is stored yet, before it broadcasts,
 * because listeners read it back from MyAppLanguage.
 */
#include "foundation/language/MyLanguageSelectPack.h"

#include "foundation/language/MyAppLanguage.h"
#include "services/MyADManager.h"

void MyLanguageSelectPack::Awake() {
    if (engine::GameObject* panel = view.Get()) panel->SetActive(false);
}

void MyLanguageSelectPack::Start() {
    if (engine::Button* b = showBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &MyLanguageSelectPack::ShowView));
    if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &MyLanguageSelectPack::HideView));
    const MyADManager* ads = MyADManager::Instance.Get();
    const bool overseasHonor = ads && ads->aDType == MyADManager::ADType::HonorHaiWai;
    MyAppLanguage* language = MyAppLanguage::Instance();
    // A stored language is kept as it is, so a choice made in an earlier run survives this start.
    if (overseasHonor || language->HasKey()) return;
    // Get yields a language even without a stored one; passing its result to Set makes it the
    // stored choice.
    language->Set(language->Get());
    MyLanguageEvent::UpdateValue();
}

void MyLanguageSelectPack::ShowView() {
    if (engine::GameObject* panel = view.Get()) panel->SetActive(true);
}

void MyLanguageSelectPack::HideView() {
    if (engine::GameObject* panel = view.Get()) panel->SetActive(false);
}

void MyLanguageSelectPack::Reflect(engine::TypeBuilder<MyLanguageSelectPack>& t) {
    t.Method("ShowView", &MyLanguageSelectPack::ShowView).Method("HideView", &MyLanguageSelectPack::HideView);
}
