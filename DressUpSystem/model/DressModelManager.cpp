/*
 * Turns dress events into shown and hidden pieces on the doll. OnDressUpEvent remembers the
 * category of a type change and applies later item changes to it. ChangeDressUpItem finds that
 * category's parent nodes, and EntitySetDisplay switches their children by id.
 */
#include "DressUpSystem/model/DressModelManager.h"

#include "foundation/scene/DataInt.h"
#include "foundation/sound/MyPlaySound.h"
#include "interaction/reveal/ImageChange.h"

void DressModelManager::OnDressUpEvent(const DressUpEvent& event) {
    if (event.EventName == "ChangeType") {
        dressType = event.dressType;
    } else if (event.EventName == "ChangeItem") {
        ChangeDressUpItem(dressType, event.itemId, false);
        MyPlaySound::Play(kChangeSound);
    }
}

void DressModelManager::ChangeDressUpItem(DressType type, int id, bool) {
    for (const EntityPath& p : entityPaths) {
        if (p.dressType != type) continue;
        // Copied: a piece's hooks could change the list meanwhile.
        engine::Ref<engine::Transform> parents[] = {p.transform1, p.transform2, p.transform3};
        for (auto& parent : parents) EntitySetDisplay(parent.Get(), id);
        return;
    }
}

void DressModelManager::EntitySetDisplay(engine::Transform* parent, int id) {
    if (!parent) return;
    std::vector<engine::Ref<engine::GameObject>> children;
    // References are gathered first because activating a piece can run hooks that alter the child
    // list; a child gone by its turn is skipped.
    for (engine::Transform* c : parent->Children()) children.emplace_back(c->gameObject());
    for (auto& ref : children) {
        engine::GameObject* child = ref.Get();
        if (!child) continue;
        auto* data = child->GetComponent<DataInt>();
        if (!data) continue;
        auto* reveal = child->GetComponent<ImageChange>();
        if (data->TypeId == id) {
            if (reveal) {
                reveal->Hide2Display = true;
                reveal->Init();
            }
            child->SetActive(true);
        } else if (child->activeSelf()) {
            if (!reveal) {
                child->SetActive(false);
            } else if (reveal->Hide2Display) {
                // A piece whose reveal is at 0 is left as it is. One at 0.4 stays active and
                // starts painting out, and a further change that finds it painting out with
                // completion above 0 switches it off at once.
                if (reveal->completion > 0) {
                    reveal->Hide2Display = false;
                    reveal->Init();
                }
            } else if (reveal->completion > 0) {
                child->SetActive(false);
            }
        }
    }
}
