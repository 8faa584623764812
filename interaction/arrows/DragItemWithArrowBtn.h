// A drag item that carries an arrow chain: the chain shows (0.2 s fade, blocking) while the item is
// held and hides when it goes home. ChangeArrowBtn switches the chain from gesture to gesture; the
// item forgets a chain once that chain finishes.
#pragma once

#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/drag/DragItem.h"

class DragItemWithArrowBtn : public DragItem {
    ENGINE_COMPONENT(DragItemWithArrowBtn, DragItem)
public:
    DragItemWithArrowBtn() = default;
    DragItemWithArrowBtn(const DragItemWithArrowBtn&) = default;

    engine::Ref<ArrowOrbitBtn> btn;  // may be empty

    void DragStart() override;
    void BackHomeSetting(float duration) override;
    // The chain becomes the item's, shown at once when the item is active.
    void ChangeArrowBtn(ArrowOrbitBtn* chain);

protected:
    void Start() override;
};
