// The rate prompt: fades in on every fourth counted load of its scene until the player chooses to
// rate. Counts loads in "MapLoadTime"; "RateUs1Time" 1 marks the choice and stops prompt and count.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class RateUsCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(RateUsCtrl, engine::Behaviour)
public:
    static constexpr const char* kLoadCountKey = "MapLoadTime";
    static constexpr const char* kRatedKey = "RateUs1Time";

    engine::Ref<engine::Button> comitBtn;
    engine::Ref<engine::Button> cancelBtn1;
    engine::Ref<engine::Button> cancelBtn2;

    void Show();
    void Hide();
    void CommitClick();
    // Forgets the choice to rate, so the prompt comes back (not callable by name).
    static void ClearSave();

    static void Reflect(engine::TypeBuilder<RateUsCtrl>& t);

protected:
    void Start() override;
};
