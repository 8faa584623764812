// Relays the pointer entering its object (or one of its children) to the parameterless event
// `trigger`, as PointerDown does for a press.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

class PointerEnter : public engine::Behaviour, public engine::IPointerEnterHandler {
    ENGINE_COMPONENT(PointerEnter, engine::Behaviour)
public:
    PointerEnter() = default;
    PointerEnter(const PointerEnter&) = default;

    // Raised each time the pointer enters, also when nothing listens.
    engine::Event<> trigger;

    // Logs "PointerEnter", then raises `trigger`.
    void OnPointerEnter(engine::PointerEventData& eventData) override;
};
