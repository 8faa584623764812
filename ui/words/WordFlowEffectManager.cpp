#include "ui/words/WordFlowEffectManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/tools/ArrayTools.h"

engine::GameObject* WordFlowEffectManager::ShowSuccess(engine::Transform* tran) {
    return Spawn(successItems, "successItems", tran, nullptr);
}

engine::GameObject* WordFlowEffectManager::ShowFail(engine::Transform* tran) {
    return Spawn(failItems, "failItems", tran, nullptr);
}

engine::GameObject* WordFlowEffectManager::ShowWord(engine::Transform* tran, const std::string& txt) {
    return Spawn(wordFlowEffects, "wordFlowEffects", tran, &txt);
}

engine::GameObject* WordFlowEffectManager::Spawn(const std::vector<engine::Ref<WordFlowEffect>>& items,
                                                 const char* listName, engine::Transform* tran,
                                                 const std::string* txt) {
    const std::string where = std::string("WordFlowEffectManager: ") + listName;
    if (items.empty()) {
        engine::Log::Info(where + " is empty; no word shown");
        return nullptr;
    }
    if (!tran) {
        engine::Log::Warning(where + ": no place to show the word");
        return nullptr;
    }
    WordFlowEffect* picked = ArrayTools::GetRandomItem(items).Get();
    if (!picked) {
        engine::Log::Info(where + " holds an entry without a WordFlowEffect; no word shown");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(picked->gameObject(), transform());
    if (txt)
        if (auto* text = copy->GetComponentInChildren<engine::Text>(true)) text->SetText(*txt);
    copy->transform()->SetPosition(tran->position());
    if (auto* word = copy->GetComponent<WordFlowEffect>()) word->Play();
    engine::Destroy(copy, kWordLifetime);
    return copy;
}

void WordFlowEffectManager::Reflect(engine::TypeBuilder<WordFlowEffectManager>& t) {
    t.Method("Test", &WordFlowEffectManager::Test).Method("Finish", &WordFlowEffectManager::Finish);
}
