// One item of the folding button menu (ButtonPackage) with its two layouts: `displayInfo1` while the
// menu is folded, `displayInfo2` while it is open. A layout places the item `index` steps along x
// (`horizonta`) or down y (`vertical`) from the menu's origin and says whether it shows there.
#pragma once

#include "engine/core/GameObject.h"

class ButtonItem : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonItem, engine::Behaviour)
public:
    ButtonItem() = default;
    ButtonItem(const ButtonItem&) = default;

    enum class Direction { horizonta = 0, vertical = 1 };

    struct ButtonDisplayInfo {
        Direction direction = Direction::vertical;
        int index = 0;
        bool isDisplay = false;  // visible and pressable in this layout
    };

    ButtonDisplayInfo displayInfo1;  // folded
    ButtonDisplayInfo displayInfo2;  // open
};
