// A cooking step of a recipe: started by Play, done when Finish raises `finEvent`. Steps know nothing
// of the recipe, the kitchen or the ads; which objects a step drives is its template's data.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class Lv3RecipeStep : public engine::Behaviour {
    ENGINE_COMPONENT(Lv3RecipeStep, engine::Behaviour)
public:
    Lv3RecipeStep() = default;
    Lv3RecipeStep(const Lv3RecipeStep&) = default;

    engine::Event<> finEvent;

    virtual void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv3RecipeStep>& t);
};
