// The supermarket's dress-up screen: the core of DressUpScreen with draggable tools under
// `dragItemParent`. Its choice of a category stops at a repeat of the current one (after showing the
// item menu); its Play puts the category table on its last page at once; an item chosen from a
// button makes the tools of its type jump; loading puts on the default outfit first; saving prefixes
// picture names with the key.
#pragma once

#include "DressUpSystem/DressUpScreen.h"

class DressUpSystemCreate2 : public DressUpScreen {
    ENGINE_COMPONENT(DressUpSystemCreate2, DressUpScreen)
public:
    DressUpSystemCreate2() = default;
    DressUpSystemCreate2(const DressUpSystemCreate2&) = default;

    engine::Ref<engine::Transform> dragItemParent;
    std::vector<engine::Ref<engine::Transform>> dragImageChangeTypes;

protected:
    engine::Transform* ToolParent() const override { return dragItemParent.Get(); }
    std::vector<engine::Ref<engine::Transform>> Tools() const override { return dragImageChangeTypes; }
};
