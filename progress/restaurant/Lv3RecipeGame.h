// The top of a recipe, the contract every recipe keeps. When first active only the first step object
// shows (the others and the final dish are hidden). Play resets the interstitial pacing and plays step
// 1; each step's `finEvent` starts the next one under the cover picture: at 0.5 s only the new step's
// object shows, at 1 s a paced interstitial may show and the step plays. After the last step the final
// dish, when the recipe has one, comes through the same cover and Finish follows at its 1 s mark;
// without one Finish follows the last step at once. Finish reports to the kitchen once and raises
// `finEvent`; a recipe never ends the place or removes itself.
//
// A step is the object at its index in `steps`; its end is the `finEvent` of the Lv3RecipeStep on it.
// A recipe whose steps end through other events overrides StepFinEvent.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class Lv3RecipeGame : public engine::Behaviour {
    ENGINE_COMPONENT(Lv3RecipeGame, engine::Behaviour)
public:
    Lv3RecipeGame() = default;
    Lv3RecipeGame(const Lv3RecipeGame&) = default;

    std::vector<engine::Ref<engine::GameObject>> steps;
    engine::Ref<engine::GameObject> finalDish;  // a plain display; none for recipes that end on their last step
    engine::Event<> finEvent;

    void Play();
    void Finish();
    // Step k (from 0) through the cover; k past the last step shows the final dish and finishes.
    void StartStep(int k);

    static void Reflect(engine::TypeBuilder<Lv3RecipeGame>& t);

protected:
    void Awake() override;
    // The end event of step k; by default the finEvent of the Lv3RecipeStep on its object.
    virtual engine::Event<>* StepFinEvent(int k);
    // Starts step k: its Lv3RecipeStep's Play, else "Play" by name to its object.
    virtual void PlayStep(int k);
    // Runs once after Finish has raised finEvent.
    virtual void Finished() {}

private:
    void ShowOnly(int k);
    engine::GameObject* Step(int k) const;
    int StepCount() const { return static_cast<int>(steps.size()); }

    bool finished_ = false;
};
