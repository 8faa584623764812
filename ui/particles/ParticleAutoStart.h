// A placed effect that starts itself and sorts with its canvas: when it starts, the particle system
// on its object plays (and, with layerInherit, the sorting is applied at once); every frame the
// nearest canvas above is looked up and, when its sorting order differs from the one last applied,
// that order is set on every renderer of the effect's hierarchy. With no canvas above, the frame's
// update is skipped.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

class ParticleAutoStart : public engine::Behaviour {
    ENGINE_COMPONENT(ParticleAutoStart, engine::Behaviour)
public:
    ParticleAutoStart() = default;
    ParticleAutoStart(const ParticleAutoStart&) = default;

    bool layerInherit = false;
    engine::Ref<engine::Canvas> canvasParent;  // found at run time
    int layerIndex = -1;                       // the sorting order last applied

    void UpdateLayerIndex();
    void SetLayerIndex(int layerIndexNew);

    static void Reflect(engine::TypeBuilder<ParticleAutoStart>& t);

protected:
    void Start() override;
    void Update() override { UpdateLayerIndex(); }
};
