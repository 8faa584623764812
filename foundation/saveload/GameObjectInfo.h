// Marks a placed object: `valueName` names the template it is made from. GameObjectSL saves the
// object under that name and re-creates it from the template of that name.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GameObjectInfo : public engine::Component {
    ENGINE_COMPONENT(GameObjectInfo, engine::Component)
public:
    std::string valueName;

    // valueName becomes the own object's name (an authoring action).
    void EditorInitWithSelf();

    static void Reflect(engine::TypeBuilder<GameObjectInfo>& t) {
        t.Method("EditorInitWithSelf", &GameObjectInfo::EditorInitWithSelf);
    }
};
