// Saves which items of a list are shown and shows the same ones after a restart. An item counts as
// shown when its own active flag is set and it has no CanvasGroup or that group's alpha is at least
// 0.9. The stored text under `keyName` holds one entry per shown item, in list order, each followed
// by "|": its index in `displayItems` (decimal, from 0) or, with `saveWithIndex` false, its object
// name. Load sets each item's active flag to whether the entries name it; group alphas are kept.
//
// "" (nothing stored, or nothing was shown at the save) leaves every item as the scene shows it. A
// text whose entries name no item (another component's text under this key) changes nothing, with a
// warning. Without `keyName` Save and Load log an error and do nothing. A destroyed item keeps its
// index: it is skipped, the others keep theirs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class DisplaySL : public engine::Behaviour {
    ENGINE_COMPONENT(DisplaySL, engine::Behaviour)
public:
    std::string keyName;
    std::vector<engine::Ref<engine::Transform>> displayParents;  // gathered by Init
    std::vector<engine::Ref<engine::Transform>> displayItems;
    bool AutoLoad = false;  // load when created and again when started
    bool saveWithIndex = true;

    void Load();
    void Save();
    // Hides every item; nothing is stored.
    void Clear();
    // displayItems becomes the direct children of each of displayParents, parent by parent.
    void Init();

    static bool IsShown(const engine::GameObject* item);

    static void Reflect(engine::TypeBuilder<DisplaySL>& t) {
        t.Method("Load", &DisplaySL::Load).Method("Save", &DisplaySL::Save).Method("Clear", &DisplaySL::Clear).Method("Init", &DisplaySL::Init);
    }

protected:
    void Awake() override;
    void Start() override;
};
