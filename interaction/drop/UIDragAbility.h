// Drags its object from a press on it (its PointerDown relay) until the primary button is released:
// the object sits on the pointer's world point at local z 0, and its own canvas sorts at order 2
// above its neighbours meanwhile. SetEnable(false) ends a drag and refuses new ones.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Canvas;
}

class UIDragAbility : public engine::Behaviour {
    ENGINE_COMPONENT(UIDragAbility, engine::Behaviour)
public:
    UIDragAbility() = default;
    UIDragAbility(const UIDragAbility&) = default;

    static constexpr int kDragSortingOrder = 2;

    engine::Ref<engine::Canvas> canvas;  // the object's own canvas (internal)
    bool isEnable = true;

    bool isDraging() const { return m_isDraging; }
    void SetEnable(bool value);
    // The press: starts a drag when enabled.
    void Touch();
    void DragStart();
    void DragEnd();

    static void Reflect(engine::TypeBuilder<UIDragAbility>& t);

protected:
    void Start() override;
    void Update() override;

private:
    bool m_isDraging = false;
};
