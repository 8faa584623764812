/*
 * Runs a recipe as a chain of listeners: Play hooks the steps' end events before starting step 0,
 * and each end asks StartStep for the next index. The index equal to the step count stands for the
 * final dish. The picture transition takes two callbacks, so the new object is swapped in by the
 * first and started by the second. Finish closes the chain.
 */
#include "progress/restaurant/Lv3RecipeGame.h"

#include "engine/core/Log.h"
#include "foundation/messages/MyMessage.h"
#include "foundation/objects/GameObjectTools.h"
#include "progress/restaurant/Lv3GameManager.h"
#include "progress/restaurant/Lv3RecipeStep.h"
#include "services/MyADManager.h"
#include "ui/transitions/ImageViewTransition.h"

void Lv3RecipeGame::Reflect(engine::TypeBuilder<Lv3RecipeGame>& t) {
    t.Method("Play", &Lv3RecipeGame::Play).Method("Finish", &Lv3RecipeGame::Finish).Method("StartStep", &Lv3RecipeGame::StartStep);
}

engine::GameObject* Lv3RecipeGame::Step(int k) const { return k >= 0 && k < StepCount() ? steps[k].Get() : nullptr; }

// With three steps, k = 1 leaves only steps[1] active, while k = 3 matches no step and shows the
// final dish.
void Lv3RecipeGame::ShowOnly(int k) {
    for (int i = 0; i < StepCount(); ++i) GameObjectTools::SetActive(Step(i), i == k);
    GameObjectTools::SetActive(finalDish.Get(), k == StepCount());
}

void Lv3RecipeGame::Awake() { ShowOnly(0); }

engine::Event<>* Lv3RecipeGame::StepFinEvent(int k) {
    engine::GameObject* step = Step(k);
    auto* s = step ? step->GetComponent<Lv3RecipeStep>() : nullptr;
    return s ? &s->finEvent : nullptr;
}

void Lv3RecipeGame::PlayStep(int k) {
    engine::GameObject* step = Step(k);
    if (!step) return;
    if (auto* s = step->GetComponent<Lv3RecipeStep>())
        s->Play();
    else
        MyMessage::SendMessageOneTime(step, "Play", "", engine::Value{});
}

void Lv3RecipeGame::Play() {
    MyADManager::StaticResetTimeOver();
    // Each step's end starts the next; the last one's the final dish or the finish.
    for (int k = 0; k < StepCount(); ++k) {
        engine::Event<>* fin = StepFinEvent(k);
        // Without an end event nothing here would start the step after this one, so the error
        // names the place where the chain stops; steps are counted from 1 in the log.
        if (!fin) {
            engine::Log::Error("Lv3RecipeGame: step " + std::to_string(k + 1) + " of " + gameObject()->name + " has no end event");
            continue;
        }
        const int next = k + 1;
        // With two steps and a dish, the end of k = 1 calls StartStep(2); without a dish it calls
        // Finish directly.
        if (next < StepCount() || finalDish)
            fin->AddListener(engine::Action<>::Owned(this, [this, next] { StartStep(next); }));
        else
            fin->AddListener(engine::Action<>::Method(this, &Lv3RecipeGame::Finish));
    }
    // Started only after the wiring, so a step that ends inside its own Play is still heard.
    PlayStep(0);
}

void Lv3RecipeGame::StartStep(int k) {
    const bool dish = k >= StepCount();
    ImageViewTransition::Instance()->Play(engine::Action<>::Owned(this, [this, k] { ShowOnly(std::min(k, StepCount())); }),
                                          engine::Action<>::Owned(this, [this, k, dish] {
                                              MyADManager::StaticShowADWhenTimeOver();
                                              if (dish)
                                                  Finish();
                                              else
                                                  PlayStep(k);
                                          }));
}

void Lv3RecipeGame::Finish() {
    if (finished_) return;
    // Set before the calls below, so a listener that calls Finish again returns at once.
    finished_ = true;
    Lv3GameManager::Instance()->Finish();
    finEvent.Invoke();
    Finished();
}
