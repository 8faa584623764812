// Lookups of active scene objects by name, forgiving about the case of the name and about the
// suffix a scene gave an object ("door_Button", "door_btn", ...). Each gives nullptr when no object
// matches.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class GameObjectSelecter {
public:
    // The active object of that name, else the one named by the name in lower case.
    static engine::GameObject* Find(const std::string& name);
    // The first active object named name + "_" + suffix, trying the suffixes as written in their
    // order, then each suffix in lower case in the same order.
    static engine::GameObject* FindWithExpand(const std::string& name, const std::vector<std::string>& expandNames);
    // name_Button, name_Btn, name_button, name_btn.
    static engine::GameObject* FindButton(const std::string& name);
    // name_Trigger, name_TriggerActivation and their lower-case forms.
    static engine::GameObject* FindTrigger(const std::string& name);
    // name_DragItem, name_Drag and their lower-case forms.
    static engine::GameObject* FindDragItem(const std::string& name);
};
