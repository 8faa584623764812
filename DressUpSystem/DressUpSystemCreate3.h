// The make-up and costume stages' dress-up screen: the core of DressUpScreen with brush layers and
// draggable tools. Against DressUpSystemCreate2: a display-only screen also switches its menus and
// finish button off; an empty tool is logged "缺失item"; Play starts the brush layers and touches the
// category table only with ShowAllClass1; every choice of a category applies again (zoom, buttons,
// tool default), then shows the item menu (scrolled to the top at once when it shows, else 0.5 s
// after showing it); an item of a brush type only switches the brush (the tool jumps; no pieces, no
// change event); clearing also resets the brush layers of the type; loading puts on no default
// outfit; the brush layers save their own pictures under unchanged names; GetDisplayItemName.
#pragma once

#include "DressUpSystem/DressUpScreen.h"

class DragItem;
class ImageChange3;

class DressUpSystemCreate3 : public DressUpScreen {
    ENGINE_COMPONENT(DressUpSystemCreate3, DressUpScreen)
public:
    DressUpSystemCreate3() = default;
    DressUpSystemCreate3(const DressUpSystemCreate3&) = default;

    engine::Ref<engine::Transform> brushDragItemParent;
    std::vector<engine::Ref<engine::Transform>> brushChangeEntityArray;
    std::vector<engine::Ref<ImageChange3>> brushChangeList;
    std::vector<engine::Ref<DragItem>> dragItemList;

    // The brush layer painting a type: the first layer named like it ("yanying" also serves
    // "yanying2"), or null.
    ImageChange3* GetBrushType(const std::string& type) const;
    // The item of the first shown piece of the type (active, group alpha above 0.3), or "".
    std::string GetDisplayItemName(const std::string& type) const;

protected:
    bool IsCreate3() const override { return true; }
    engine::Transform* ToolParent() const override { return brushDragItemParent.Get(); }
    std::vector<engine::Ref<engine::Transform>> Tools() const override { return brushChangeEntityArray; }
    ImageChange3* BrushOf(const std::string& type) const override { return GetBrushType(type); }
    void PlayBrushes() override;
    void ResetBrushes(const std::string& type) override;
    void SavePictures() override;
    void LoadPictures() override;
};
