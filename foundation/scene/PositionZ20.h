// Scene-building tool: flattens a hierarchy onto one depth, setting the local z of a node and of
// every node below it to 0.
#pragma once

#include "engine/core/GameObject.h"

class PositionZ20 : public engine::Behaviour {
    ENGINE_COMPONENT(PositionZ20, engine::Behaviour)
public:
    PositionZ20() = default;
    PositionZ20(const PositionZ20&) = default;

    // Change on its own node.
    void Run() { Change(transform()); }
    // Local z 0 for the node, then for each child, depth first.
    static void Change(engine::Transform* tran);

    static void Reflect(engine::TypeBuilder<PositionZ20>& t) { t.Method("Run", &PositionZ20::Run); }
};
