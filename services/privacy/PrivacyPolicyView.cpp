/*
 * Holds the game at a near standstill until the player consents, then lets the start go on. Start
 * decides between showing the screen and passing straight through; both the pass and an accepted
 * policy end in Next, the one place here that restores the time scale. Consent is remembered as a
 * preference key, so the question is not asked again while that key exists. A separate button
 * opens a web page chosen by the ad manager's brand.
 */
#include "services/privacy/PrivacyPolicyView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "foundation/objects/GameObjectTools.h"
#include "services/MyADManager.h"
#include "services/apps/ServerSettings.h"
#include "services/privacy/YinSiZhengCe_GuoNeiView.h"
#include "ui/views/ViewItemDisplay.h"

// The accept, refuse and link handlers are not registered by name; Start connects them to their
// buttons.
void PrivacyPolicyView::Reflect(engine::TypeBuilder<PrivacyPolicyView>& t) {
    t.Method("Show", &PrivacyPolicyView::Show).Method("Hide", &PrivacyPolicyView::Hide).Method("Next", &PrivacyPolicyView::Next);
}

void PrivacyPolicyView::Start() {
    // Set before the decision, and undone by Next in the same call when no question is needed. It
    // is not zero, so game time still creeps on: 0.1 s of real time adds 0.00001 s.
    engine::Time::SetTimeScale(0.0001f);
    if (engine::Button* b = comitBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &PrivacyPolicyView::Accept));
    if (engine::Button* b = cancelBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &PrivacyPolicyView::Refuse));
    if (engine::Button* b = linkBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &PrivacyPolicyView::OpenLink));
    // The key's presence alone counts; its value is not read.
    if (engine::PlayerPrefs::HasKey(PrivacyConsentKey) || !isUsePrivacyPolicy)
        Next();
    else
        Show();
}

// The key is written before Next, so consent is already set when the ad manager continues.
void PrivacyPolicyView::Accept() {
    engine::PlayerPrefs::SetInt(PrivacyConsentKey, 1);
    Next();
}

void PrivacyPolicyView::Refuse() { engine::Platform::Quit(); }

void PrivacyPolicyView::OpenLink() {
    if (auto* view = YinSiZhengCe_GuoNeiView::Find()) view->Show();
}

void PrivacyPolicyView::Show() { gameObject()->GetOrAddComponent<ViewItemDisplay>()->ShowImmediately(); }

// Hides the screen without restoring the time scale or continuing the ad manager's start; that
// takes Next.
void PrivacyPolicyView::Hide() { gameObject()->GetOrAddComponent<ViewItemDisplay>()->HideImmediately(); }

// Stores no consent itself: called by name, it lets the game run now, but the question returns at
// the next start.
void PrivacyPolicyView::Next() {
    engine::Time::SetTimeScale(1);
    GameObjectTools::SetActive(privacyPolicyGO.Get(), false);
    // Only the domestic channel's start waits for consent; elsewhere it has run already.
    MyADManager* ads = MyADManager::Instance.Get();
    if (ads && ads->aDType == MyADManager::ADType::Honor) ads->HonorInitEnd();
}

// Consent goes with the rest, so the next Start asks again if the policy is in use.
void PrivacyPolicyView::ClearSave() { engine::PlayerPrefs::DeleteAll(); }

void PrivacyPolicyBtn::Start() {
    if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener(engine::Action<>::Method(this, &PrivacyPolicyBtn::Click));
}

void PrivacyPolicyBtn::Click() {
    MyADManager* ads = MyADManager::Instance.Get();
    // Without an ad manager a fixed default brand is used, so the button still has a page to look
    // up.
    const auto brand = ads ? ads->companyType : MyADManager::CompanyType::Brumelt;
    std::string page;
    switch (brand) {
        case MyADManager::CompanyType::tarvosen: page = ServerSettings::privacyPage_tarvosen; break;
        case MyADManager::CompanyType::Brumelt: page = ServerSettings::privacyPage_Brumelt; break;
        case MyADManager::CompanyType::dowlinapps: page = ServerSettings::privacyPage_dowlinapps; break;
        // Leaves `page` empty, which leads to the warning below.
        case MyADManager::CompanyType::all: break;
    }
    if (page.empty()) {
        engine::Log::Warning("PrivacyPolicyBtn: no privacy page for this brand; nothing opened");
        return;
    }
    engine::Platform::OpenUrl(page);
}
