// Saves the objects placed under a parent and re-creates them after a restart. The stored text
// under `saveKey` is the JSON record (GameObjectInfoJson) of every direct child of `itemParent`, in
// child order, each followed by `linkChar`; a record's name is the child's GameObjectInfo::valueName.
// Load splits the text at every `linkChar` (the whole text, not its characters) and creates each
// record from the first template in `prefabs` with that name, under `itemParent` (its name without
// "(Clone)"), then sets its local scale, position and Euler angles. Loading adds to what is there:
// loading twice creates everything twice (a warning says so).
//
// Nothing good is overwritten by nothing: Save without `itemParent` or with an empty `linkChar`
// logs an error and leaves the stored text as it was. A child without GameObjectInfo, or whose
// record would hold `linkChar`, is left out with a warning. A piece that is not a readable record
// (malformed JSON, a value of the wrong kind, a number that is not finite) is skipped with an error
// naming the key and the piece's place; a record whose template is missing logs "找不到预制件:" and
// its name. The other pieces load.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class GameObjectSL : public engine::Behaviour {
    ENGINE_COMPONENT(GameObjectSL, engine::Behaviour)
public:
    engine::Ref<engine::Transform> itemParent;
    std::string saveKey = "GameObjectSLKey";
    std::vector<engine::Ref<engine::GameObject>> prefabs;  // templates, matched by name
    std::string linkChar = "|$|";

    void Save();
    void Load();
    // The JSON text of one child, named by its GameObjectInfo::valueName (its object name without one).
    std::string Tran2Json(engine::Transform* node) const;
    // Creates the object of one record under itemParent; nullptr (logged) when it cannot.
    engine::GameObject* Json2GameObject(const std::string& text);
    void Play() {}

    static void Reflect(engine::TypeBuilder<GameObjectSL>& t) {
        t.Method("Save", &GameObjectSL::Save).Method("Load", &GameObjectSL::Load).Method("Play", &GameObjectSL::Play);
    }

private:
    // `where` names the piece in error lines ("" for a direct call).
    engine::GameObject* Create(const std::string& text, const std::string& where);
    // The checks both directions share; false (logged) when one fails.
    bool Usable(const char* what) const;
};
