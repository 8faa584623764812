// Several drawings (DragDrawLine) played one after the other with one drag item. When it starts it
// collects the drawings below it (hierarchy order) and remembers the item's parent as `dragItemSlot`.
// Play starts the first drawing; each drawing's finEvent plays the next. 0.1 s after a drawing starts
// the item gets that drawing's direct children as targets, its own canvas (added when missing) lifts
// it and it is played. After the last drawing Finish keeps the item busy, puts it back under
// `dragItemSlot` (world position kept), moves it home (local zero) over 0.5 s and raises `finEvent`.
// A drawing destroyed meanwhile is passed over.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragDrawLine;
class DragItem;

class DragDrawLineManager : public engine::Behaviour {
    ENGINE_COMPONENT(DragDrawLineManager, engine::Behaviour)
public:
    DragDrawLineManager() = default;
    DragDrawLineManager(const DragDrawLineManager&) = default;

    std::vector<engine::Ref<DragDrawLine>> dragDrawLines;  // found when it starts
    engine::Ref<DragItem> dragItem;
    engine::Ref<engine::Transform> dragItemSlot;  // the item's parent when it starts
    int index = 0;
    engine::Event<> finEvent;

    void Play();
    void PlayNext();
    void Finish();

    static void Reflect(engine::TypeBuilder<DragDrawLineManager>& t);

protected:
    void Start() override;
};
