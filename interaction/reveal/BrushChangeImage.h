// Ties a pixel-count reveal on `ImageTrigger` (given an ImageChange2 when it has none) to two step
// sequences. Play shows the own view (when there is one) and starts the sequence on `StartBtn` 0.8 s
// later (at once without a view). The reveal's finish moves on the sequences on `BrushDragItem` and
// then on `StartBtn`, sends `finMsg` and raises `finEvent`, once per finish of the reveal.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class BrushChangeImage : public engine::Behaviour {
    ENGINE_COMPONENT(BrushChangeImage, engine::Behaviour)
public:
    BrushChangeImage() = default;
    BrushChangeImage(const BrushChangeImage&) = default;

    engine::Ref<engine::Transform> StartBtn;       // carries a UIInteractiveManager
    engine::Ref<engine::Transform> BrushDragItem;  // carries a UIInteractiveManager
    engine::Ref<engine::Transform> ImageTrigger;   // carries (or is given) an ImageChange2
    MyMessage finMsg;
    engine::Event<> finEvent;

    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<BrushChangeImage>& t);

protected:
    void Start() override;
};
