// A button of a group that behaves as one choice: pressing one plays "click_btn", shows its
// `selectedDisplay` and switches the other buttons of the same `groupId` to their
// `unselectedDisplay` (alphas at once). The news travels as a GroupBtnEvent broadcast, heard while
// the component is enabled; a button disabled meanwhile keeps its old pictures.
//
// At start-up the button with `defSelected` chooses itself first (so the whole group hears it);
// every button then gets or adds its button and shows the group's latest choice: its selected
// picture when it is the choice, else its unselected one. So the outcome does not depend on the
// order in which the buttons start. In a group with no choice yet a button shows neither picture.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

struct GroupBtnEvent;

class GroupBtn : public engine::Behaviour {
    ENGINE_COMPONENT(GroupBtn, engine::Behaviour)
public:
    GroupBtn() = default;
    GroupBtn(const GroupBtn&) = default;

    std::string groupId = "Group1";
    engine::Ref<engine::Transform> selectedDisplay;
    engine::Ref<engine::Transform> unselectedDisplay;
    bool defSelected = false;

    void Click();
    void OnGroupBtnEvent(const GroupBtnEvent& event);

    static void Reflect(engine::TypeBuilder<GroupBtn>& t) { t.Method("Click", &GroupBtn::Click); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowChosen(bool chosen);
};
