// Keeps its object across scene loads, once per key for the whole run: the first object of a key
// stays, every later one with the same key (the same object in a scene loaded again) removes itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class DontDestoryGO : public engine::Behaviour {
    ENGINE_COMPONENT(DontDestoryGO, engine::Behaviour)
public:
    std::string keyName = "";  // "" takes the object's name

    // Every key registered in the run; never cleared while the game runs.
    static std::vector<std::string> keyNameList;
    // Tests only: each test starts a fresh engine and so a fresh "run"; this empties the list.
    static void ResetForTests() { keyNameList.clear(); }

protected:
    void Awake() override;
};
