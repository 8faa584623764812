// The consent screen of the domestic channel's first start. It freezes the game (time scale 0.0001)
// and asks the player to accept the privacy policy; only then (or at once when consent is stored or
// switched off) does the ad manager's start go on. Refusing quits; its link opens the policy text.
// PrivacyPolicyBtn opens the publisher brand's privacy page.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class PrivacyPolicyView : public engine::Behaviour {
    ENGINE_COMPONENT(PrivacyPolicyView, engine::Behaviour)
public:
    PrivacyPolicyView() = default;
    PrivacyPolicyView(const PrivacyPolicyView&) = default;

    engine::Ref<engine::Button> comitBtn;
    engine::Ref<engine::Button> cancelBtn;
    engine::Ref<engine::Button> linkBtn;
    bool isUsePrivacyPolicy = true;
    std::string PrivacyConsentKey = "Privacy consent";
    engine::Ref<engine::GameObject> privacyPolicyGO;

    void Show();
    void Hide();
    void Next();
    void Accept();
    void Refuse();
    void OpenLink();
    // Deletes every preference key; not reachable by name.
    void ClearSave();

    static void Reflect(engine::TypeBuilder<PrivacyPolicyView>& t);

protected:
    void Start() override;
};

class PrivacyPolicyBtn : public engine::Behaviour {
    ENGINE_COMPONENT(PrivacyPolicyBtn, engine::Behaviour)
public:
    // Opens the page of the ad manager's brand; brand `all`, or a brand whose page is not set, opens
    // nothing (logged).
    void Click();
    static void Reflect(engine::TypeBuilder<PrivacyPolicyBtn>& t) { t.Method("Click", &PrivacyPolicyBtn::Click); }

protected:
    void Start() override;
};
