// A record a component embeds to show a list of objects one at a time, forwards (ShowNext) and
// backwards (ShowFinal), and to report the end of the list (`finishEvent`). It does nothing until
// its owner calls Init, Play or ShowNext.
//
// ShowNext moves `currentIndex` on by one, hides the object left (except, with `displayLastItem`,
// when the new index lies past the end) and shows the new one; it returns true while the list goes
// on: while the new index is below the count minus one (minus nothing without `displayLastItem`),
// else it raises `finishEvent` and returns false. So with three objects and `displayLastItem` the
// third ShowNext shows the last object, raises `finishEvent` and returns false; without it a fourth
// is needed, which hides the last object. ShowFinal steps back: the object left hides, the new one
// shows, true while the new index is above 0, else `finishEvent` and false. Steps to an index
// outside the list show and hide nothing.
//
// Objects show and hide by `displayAnimType`: Scale pops in (MyUGUI::ScaleAndFade, 0.5 s, out-back)
// and fades out in 0.1 s; FadeFast fades in or out in 0.1 s; Fade over the duration given (0.5 s for
// the steps); every other type does nothing.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "ui/views/DisplayAnimType.h"

struct ItemDisplayInOrder {
    ItemDisplayInOrder() = default;
    ItemDisplayInOrder(const ItemDisplayInOrder&) = default;
    ItemDisplayInOrder& operator=(const ItemDisplayInOrder&) = default;
    virtual ~ItemDisplayInOrder() = default;

    static constexpr float kStepDuration = 0.5f;

    engine::Ref<engine::Transform> displayTranParent;  // its children are the list when the array is empty
    std::vector<engine::Ref<engine::Transform>> displayArray;
    DisplayAnimType displayAnimType = DisplayAnimType::Fade;
    int currentIndex = -1;
    bool autoDisplayFirstItem = false;
    bool displayLastItem = true;
    engine::Event<> finishEvent;

    int count() const { return static_cast<int>(displayArray.size()); }

    // Takes the children of `displayTranParent` when the array is empty, hides all at once,
    // `currentIndex` := -1, and with `autoDisplayFirstItem` shows the first.
    virtual void Init();
    // Hides all at once and shows the first.
    virtual void Play();
    virtual bool ShowNext();
    virtual bool ShowFinal();
    // Kills each object's tweens and sets its group alpha to 0 at once.
    void HideAllImmediate();
    void ShowItem(engine::Transform* item, bool isShow, float duration);
    // ShowItem of the object at the index (0.5 s); an index outside the list does nothing.
    void SetDisplay(int index, bool value);
};
