// Pops once when touched or when the finger slides into it: the node shrinks to 0.1 over 0.5 s and
// turns transparent, a copy of `effectPrefab` is left at its place, `soundName` plays and
// `finMessage` is sent. Later touches do nothing.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class ClickBoom : public engine::Behaviour {
    ENGINE_COMPONENT(ClickBoom, engine::Behaviour)
public:
    ClickBoom() = default;
    ClickBoom(const ClickBoom&) = default;

    engine::Ref<engine::GameObject> effectPrefab;  // template object
    std::string soundName;
    MyMessage finMessage;
    bool isTrigger = false;  // already popped

    void HandleVextaAction();

    static void Reflect(engine::TypeBuilder<ClickBoom>& t);

protected:
    void Start() override;
};
