// The scene's spawner of floating words: a copy of one of its templates, picked with equal chance,
// is made under the manager, placed at a given node's world position, played, and removed 4 s
// later. A spawn from an empty list (or an empty entry) logs one line and makes nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Singleton.h"
#include "ui/words/WordFlowEffect.h"

class WordFlowEffectManager : public Singleton<WordFlowEffectManager> {
    ENGINE_COMPONENT(WordFlowEffectManager, Singleton<WordFlowEffectManager>)
public:
    WordFlowEffectManager() = default;
    WordFlowEffectManager(const WordFlowEffectManager&) = default;

    std::vector<engine::Ref<WordFlowEffect>> successItems;
    std::vector<engine::Ref<WordFlowEffect>> failItems;
    std::vector<engine::Ref<WordFlowEffect>> wordFlowEffects;  // templates that carry a text
    engine::Event<> finEvent;

    static constexpr float kWordLifetime = 4.0f;

    // Each returns the copy made, or nullptr.
    engine::GameObject* ShowSuccess(engine::Transform* tran);
    engine::GameObject* ShowFail(engine::Transform* tran);
    // A text word showing `txt` in the first text found under the copy.
    engine::GameObject* ShowWord(engine::Transform* tran, const std::string& txt);
    void Test() { ShowSuccess(transform()); }
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<WordFlowEffectManager>& t);

private:
    engine::GameObject* Spawn(const std::vector<engine::Ref<WordFlowEffect>>& items, const char* listName,
                              engine::Transform* tran, const std::string* txt);
};
