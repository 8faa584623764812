// A stand-in cooking step of the sample recipes: once played, a tap on its button ends it (the
// log says "<step object>: cooked").
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "progress/restaurant/Lv3RecipeStep.h"

namespace content {

class StubCookingStep : public Lv3RecipeStep {
    ENGINE_COMPONENT(StubCookingStep, Lv3RecipeStep)
public:
    StubCookingStep() = default;
    StubCookingStep(const StubCookingStep&) = default;

    engine::Ref<engine::Button> tapBtn;

    void Play() override { playing_ = true; }
    void Tap();

    static void Reflect(engine::TypeBuilder<StubCookingStep>& t) { t.Method("Tap", &StubCookingStep::Tap); }

protected:
    void Start() override;

private:
    bool playing_ = false;
};

}  // namespace content
