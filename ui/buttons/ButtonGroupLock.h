// Enters its object, when created, in the program-wide table of named button groups `BtnDic` under
// a non-empty `groupName`. The table holds handles and is never cleared: entries of scenes already
// left read empty.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class ButtonGroupLock : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonGroupLock, engine::Behaviour)
public:
    ButtonGroupLock() = default;
    ButtonGroupLock(const ButtonGroupLock&) = default;

    std::string groupName;

    static std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>& BtnDic();

protected:
    void Awake() override;
};
