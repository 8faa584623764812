// Relays a pointer press on its object (or on a child that does not take the press itself) to the
// parameterless event `trigger`. Components that react to a press on an object without a button get
// or add this component and listen to `trigger`; scene data may wire listeners too.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

class PointerDown : public engine::Behaviour, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(PointerDown, engine::Behaviour)
public:
    PointerDown() = default;
    PointerDown(const PointerDown&) = default;

    // Raised at each relayed press, also when nothing listens.
    engine::Event<> trigger;

    // Logs "Pointer down " followed by the object's name, then raises `trigger`.
    void OnPointerDown(engine::PointerEventData& eventData) override;
};
