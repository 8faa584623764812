// Scene data marker of an object that receives a target animation's call; it does nothing.
#pragma once

#include "engine/core/GameObject.h"

class DragItemAnimReceiver : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemAnimReceiver, engine::Behaviour)
public:
    DragItemAnimReceiver() = default;
    DragItemAnimReceiver(const DragItemAnimReceiver&) = default;

    void HandleVextaAction(engine::GameObject* launcherGO) {}

    static void Reflect(engine::TypeBuilder<DragItemAnimReceiver>& t);
};
