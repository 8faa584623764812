// A scene part shared by the floating-word, counter and save-data tests: an overlay canvas holding a
// WordFlowEffectManager whose one text template flies its "Move" text from "Start" (0, 0) to "End"
// (0, 100), and, optionally, a coin counter whose text shows `shown`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "supermarket/GoldCoinDisplay.h"
#include "ui/words/WordFlowEffect.h"
#include "ui/words/WordFlowEffectManager.h"

namespace word_fixture {

inline engine::GameObject* BuildWordTemplate() {
    engine::GameObject* root = engine::GameObject::CreateUI("Word");
    engine::GameObject* start = engine::GameObject::CreateUI("Start", root->transform());
    engine::GameObject* end = engine::GameObject::CreateUI("End", root->transform());
    static_cast<engine::RectTransform*>(end->transform())->SetAnchoredPosition({0, 100});
    engine::GameObject* move = engine::GameObject::CreateUI("Move", root->transform());
    move->AddComponent<engine::Text>()->SetText("?");
    move->AddComponent<engine::CanvasGroup>();
    auto* word = root->AddComponent<WordFlowEffect>();
    word->MoveItem = move->transform();
    word->startPos = start->transform();
    word->endPos = end->transform();
    return root;
}

struct Scene {
    engine::Canvas* canvas = nullptr;
    WordFlowEffectManager* words = nullptr;
    GoldCoinDisplay* counter = nullptr;
    engine::Text* counterText = nullptr;

    // Call inside TestEngine::Build. With `counterShows` a coin counter is placed showing it.
    void Make(const char* counterShows = nullptr, bool withWords = true) {
        engine::Engine::Get().RegisterResource("Test/Word", BuildWordTemplate);
        engine::GameObject* root = engine::GameObject::CreateUI("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        if (withWords) {
            words = engine::GameObject::CreateUI("Words", root->transform())->AddComponent<WordFlowEffectManager>();
            words->wordFlowEffects = {engine::Resources::Load("Test/Word")->GetComponent<WordFlowEffect>()};
        }
        if (counterShows) {
            engine::GameObject* g = engine::GameObject::CreateUI("CoinText", root->transform());
            counterText = g->AddComponent<engine::Text>();
            counterText->SetText(counterShows);
            counter = g->AddComponent<GoldCoinDisplay>();
            counter->valueTxt = counterText;
        }
    }

    // The live word copies under the manager, in order.
    std::vector<engine::GameObject*> Copies() const {
        std::vector<engine::GameObject*> out;
        if (!words) return out;
        for (engine::Transform* t : words->transform()->Children())
            if (!t->gameObject()->IsDestroyPending()) out.push_back(t->gameObject());
        return out;
    }

    static std::string TextOf(engine::GameObject* copy) {
        auto* text = copy->GetComponentInChildren<engine::Text>(true);
        return text ? text->text() : "";
    }
};

}  // namespace word_fixture
