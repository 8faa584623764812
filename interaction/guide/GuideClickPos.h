// Logs "Pointer enter" when the pointer enters its object; nothing else.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

class GuideClickPos : public engine::Behaviour, public engine::IPointerEnterHandler {
    ENGINE_COMPONENT(GuideClickPos, engine::Behaviour)
public:
    GuideClickPos() = default;
    GuideClickPos(const GuideClickPos&) = default;

    void OnPointerEnter(engine::PointerEventData& e) override;
};
