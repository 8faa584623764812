// The bin of the build puzzle. It keeps what overlaps it ("Open" / "Closed" in the log); when the
// arm's held copy is over it at the release of the pointer, the copy and its source piece vanish.
// Pieces merely resting on it are left alone.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/TriggerHandler2D.h"

class TrashCan : public engine::Behaviour, public engine::ITriggerHandler2D {
    ENGINE_COMPONENT(TrashCan, engine::Behaviour)
public:
    TrashCan() = default;
    TrashCan(const TrashCan&) = default;

    std::vector<engine::Ref<engine::GameObject>> collisionGOs;
    bool isOpen = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Update() override;

private:
    void SetOpen();
};
